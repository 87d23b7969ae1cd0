/*
 * Turns picture files into pixel memory through SDL_image, testing the size the header claims
 * before the file is decoded. DecodeImageFile fills a Surface through CopyInBands, while
 * DecodePngWithAlpha converts the picture whole and keeps its alpha. PictureDecoder wraps the
 * former and remembers the path of a failure. Each function frees the SDL surfaces it made before
 * it returns.
 */
#include "platform/sdl/PictureDecoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/PictureHeaders.h"

namespace plat {

namespace {

// Rows converted to 8-bit channels at a time: the picture is not held a second time whole
// in that layout, only this many of its rows (the level grid's picture is 640 x 2400).
constexpr int kRowsPerBand = 32;

// Copies the decoded picture into the surface in bands of rows, each converted to
// 0x00RRGGBB by SDL's own conversion, as the whole picture would be.
bool CopyInBands(SDL_Surface* loaded, Surface& surface, int bitsPerPixel) {
  // The caller holds the lock on loaded, since its pixels are read directly. A picture 70 rows
  // high goes in bands of 32, 32 and 6.
  for (int top = 0; top < loaded->h; top += kRowsPerBand) {
    const int rows = std::min(kRowsPerBand, loaded->h - top);
    // The band borrows loaded's pixels without copying them, so loaded must outlive it and freeing
    // the band leaves them alone.
    SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<uint8_t*>(loaded->pixels) + static_cast<size_t>(top) * loaded->pitch, loaded->w,
        rows, loaded->format->BitsPerPixel, loaded->pitch, loaded->format->format);
    if (band == nullptr) return false;
    // A surface made this way starts with a palette of its own; without the picture's, indexed
    // pixels would convert to wrong colours.
    if (loaded->format->palette != nullptr) SDL_SetSurfacePalette(band, loaded->format->palette);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(band, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(band);
    if (rgb == nullptr) return false;
    for (int y = 0; y < rows; ++y) {
      // Rows are found by the pitch, which may be larger than the width times 4.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                          static_cast<size_t>(y) * rgb->pitch);
      for (int x = 0; x < rgb->w; ++x) {
        uint32_t p = row[x];  // 0x00RRGGBB
        surface.SetPixel(x, top + y,
                         PackPixel(bitsPerPixel, static_cast<uint8_t>(p >> 16),
                                   static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)));
      }
    }
    SDL_FreeSurface(rgb);
  }
  return true;
}

}  // namespace

std::unique_ptr<Surface> DecodeImageFile(const std::string& path, int bitsPerPixel) {
  int width = 0;
  int height = 0;
  if (!ReadPictureSize(path, width, height) || !PictureSizeAllowed(width, height)) {
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return nullptr;
  std::unique_ptr<Surface> surface;
  // The size is tested again because the decoder's result, not the header, sets how much the
  // Surface allocates.
  if (PictureSizeAllowed(loaded->w, loaded->h) && SDL_LockSurface(loaded) == 0) {
    surface = std::make_unique<Surface>(loaded->w, loaded->h, bitsPerPixel);
    // A failure in a later band drops the whole surface, so no half-filled picture is returned.
    if (!CopyInBands(loaded, *surface, bitsPerPixel)) surface.reset();
    SDL_UnlockSurface(loaded);
  }
  SDL_FreeSurface(loaded);
  return surface;
}

bool DecodePngWithAlpha(const std::string& path, int largestSide, int& width, int& height,
                        std::vector<uint32_t>& argb) {
  // The header's size is checked before decoding.
  int claimedWidth = 0;
  int claimedHeight = 0;
  if (!ReadPngSize(path, claimedWidth, claimedHeight) || claimedWidth < 1 || claimedHeight < 1 ||
      claimedWidth > largestSide || claimedHeight > largestSide) {
    return false;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return false;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (pixels == nullptr) return false;
  width = pixels->w;
  height = pixels->h;
  argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Copies row by row from the surface's pitch to rows of exactly width * 4 bytes, leaving no
  // padding in argb.
  const bool copied =
      SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch,
                        SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
  SDL_FreeSurface(pixels);
  // By now width, height and argb are overwritten, so a caller must not use them after false.
  return copied && width <= largestSide && height <= largestSide;
}

std::unique_ptr<Surface> PictureDecoder::Decode(const std::string& path, int bitsPerPixel) {
  std::unique_ptr<Surface> surface = DecodeImageFile(path, bitsPerPixel);
  // Each call replaces the last result, so a failure has to be read before the next Decode.
  lastUndecoded_ = surface == nullptr ? path : std::string();
  return surface;
}

}  // namespace plat
