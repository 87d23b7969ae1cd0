/*
 * Decodes a picture through SDL_image and repacks it pixel by pixel into a Surface, freeing each
 * SDL surface on every path.
 */
#include "platform/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

namespace plat {

std::unique_ptr<Surface> DecodeImageFile(const std::string& path, int bitsPerPixel) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return nullptr;
  // One fixed 32-bit layout lets the loop below ignore how the file stored its colours.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return nullptr;
  auto surface = std::make_unique<Surface>(rgb->w, rgb->h, bitsPerPixel);
  if (SDL_LockSurface(rgb) == 0) {
    for (int y = 0; y < rgb->h; ++y) {
      // Rows are pitch bytes apart, which may exceed the width times four, so each row's start is
      // computed in bytes.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                          static_cast<size_t>(y) * rgb->pitch);
      for (int x = 0; x < rgb->w; ++x) {
        // For example, 0x00FF8000 splits into red FF, green 80 and blue 00.
        uint32_t p = row[x];  // 0x00RRGGBB
        surface->SetPixel(x, y,
                          PackPixel(bitsPerPixel, static_cast<uint8_t>(p >> 16),
                                    static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)));
      }
    }
    SDL_UnlockSurface(rgb);
  }
  SDL_FreeSurface(rgb);
  return surface;
}

}  // namespace plat
