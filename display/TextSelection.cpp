// The mark of selected text: the text's line tinted blue behind it, as text fields mark a
// selection.
#include "app/Game.h"
#include "blend/Blend.h"
#include "blend/GlyphTable.h"

namespace quellmar {

namespace {

constexpr uint32_t kSelection8888 = 0x3060D0;  // red 48, green 96, blue 208
constexpr uint32_t kSelection565 = (48 >> 3) << 11 | (96 >> 2) << 5 | (208 >> 3);

}  // namespace

// Half the selection's colour, half what lies beneath; a row of text is a glyph row high.
void Game::DrawTextSelection(int x, int y, int width) {
  if (!S.DisplayReady || BackBuffer == nullptr || S.DrawingHeld || width <= 0) return;
  uint8_t* pixels = nullptr;
  int pitch = 0;
  if (BackBuffer->Lock(pixels, pitch) < 0) return;
  const int bits = BackBuffer->BitsPerPixel();
  for (int row = y; row < y + font::kRowHeight && row < kFrameHeight; ++row) {
    uint8_t* line = pixels + static_cast<size_t>(row) * pitch;
    for (int column = x; column < x + width && column < kFrameWidth; ++column) {
      if (bits == 16) {
        auto* pixel = reinterpret_cast<uint16_t*>(line) + column;
        *pixel = static_cast<uint16_t>(Blend565(*pixel, kSelection565, 16));
      } else if (bits == 32) {
        auto* pixel = reinterpret_cast<uint32_t*>(line) + column;
        *pixel = Blend8888(*pixel, kSelection8888, 128);
      }
    }
  }
  BackBuffer->Unlock();
}

}  // namespace quellmar
