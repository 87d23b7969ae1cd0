#include "app/Game.h"
#include "display/ImageTable.h"
#include "display/PicturesOnDemand.h"

namespace quellmar {

namespace {

bool OnScreenStack(const GameState& state, int screen) {
  for (int level = 1; level <= state.StackTop; ++level) {
    if (state.ScreenStack[level] == screen) return true;
  }
  return false;
}

// Lets go of the pictures on demand whose screens have left the stack, then decodes the one
// asked for, so that only the pictures of screens that may still be shown are held.
void DecodeOnDemand(plat::Platform& platform, const GameState& state,
                    std::unique_ptr<plat::Surface> (&images)[kImageCount], int imageId) {
  for (const PictureOnDemand& picture : kPicturesOnDemand) {
    if (!OnScreenStack(state, picture.screen)) images[picture.image].reset();
  }
  images[imageId] = platform.LoadJpeg(kImageTable[imageId], state.BitsPerPixel);
}

}  // namespace

// No clipping on purpose: a rectangle that does not fit draws nothing at all, and the
// screens rely on that (the start screen's second copy of a 480-row picture).
void Game::DrawImage(int x, int y, int imageId, int keyed, plat::Rect source) {
  if (BackBuffer == nullptr || S.DrawingHeld || imageId < 0 || imageId >= kImageCount) return;
  if (ImageSurfaces[imageId] == nullptr && DecodedWhenShown(imageId)) {
    DecodeOnDemand(P, V, ImageSurfaces, imageId);
  }
  plat::Surface* image = ImageSurfaces[imageId].get();
  if (image == nullptr) return;
  BackBuffer->BltFast(x, y, *image, source, keyed == 1);
}

uint16_t Game::ScalePixel565(uint16_t pixel, uint8_t factor) {
  unsigned blue = pixel & 0x1Fu;
  unsigned green = (pixel >> 5) & 0x3Fu;
  unsigned red = (pixel >> 11) & 0x1Fu;
  blue = (blue * factor) >> 8;
  green = (green * factor) >> 8;
  red = (red * factor) >> 8;
  return static_cast<uint16_t>(blue | (green << 5) | (red << 11));
}

uint32_t Game::ScalePixel32(uint32_t pixel, uint8_t factor) {
  uint32_t blue = pixel & 0xFFu;
  uint32_t green = (pixel >> 8) & 0xFFu;
  uint32_t red = (pixel >> 16) & 0xFFu;
  blue = (blue * factor) >> 8;
  green = (green * factor) >> 8;
  red = (red * factor) >> 8;
  return blue | (green << 8) | (red << 16);
}

// Darkens the frame to 160/256 for the dialogs drawn over it.
void Game::DimBackBuffer() {
  if (!S.DisplayReady || BackBuffer == nullptr) return;
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int32_t result = BackBuffer->Lock(pixels, pitch);
  if (result < 0) {
    LogFailure(result, "GetAttachedSurface FAILED");
    return;
  }
  const int bits = BackBuffer->BitsPerPixel();
  for (int y = 0; y < kFrameHeight; ++y) {
    uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < kFrameWidth; ++x) {
      if (bits == 16) {
        auto* word = reinterpret_cast<uint16_t*>(row) + x;
        *word = ScalePixel565(*word, 160);
      } else if (bits == 32) {
        auto* word = reinterpret_cast<uint32_t*>(row) + x;
        *word = ScalePixel32(*word, 160);
      }
    }
  }
  BackBuffer->Unlock();
}

}  // namespace quellmar
