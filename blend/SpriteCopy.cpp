#include "blend/SpriteCopy.h"

#include <algorithm>

#include "blend/Blend.h"

namespace quellmar {

namespace {

template <typename Pixel>
uint32_t BlendIn(uint32_t backdrop, uint32_t colour, int weight) {
  if constexpr (sizeof(Pixel) == 2) {
    return Blend565(backdrop, colour, weight);
  } else {
    return Blend8888(backdrop, colour, weight);
  }
}

bool PlanesComplete(const BlendSheet& sheet) {
  return sheet.Colour.size() >= static_cast<size_t>(sheet.Width) * sheet.Height &&
         sheet.Alpha.size() >= static_cast<size_t>(sheet.AlphaWidth) * sheet.AlphaHeight;
}

}  // namespace

LockedBackBuffer::LockedBackBuffer(Game& game) : state_(game.State()), back_(game.Back()) {
  if (back_ == nullptr) return;
  if (state_.BitsPerPixel != 16 && state_.BitsPerPixel != 32) return;
  uint8_t* pixels = nullptr;
  int pitch = 0;
  const int32_t result = back_->Lock(pixels, pitch);
  if (result < 0) {
    game.LogFailure(result, "GetAttachedSurface FAILED");
    return;
  }
  pixels_ = pixels;
  pitch_ = pitch;
}

LockedBackBuffer::~LockedBackBuffer() {
  if (pixels_ != nullptr) back_->Unlock();
}

void LockedBackBuffer::Draw(const SpriteCopy& copy) {
  if (!Ready() || copy.sheet == nullptr || !PlanesComplete(*copy.sheet)) return;
  const BlendSheet& sheet = *copy.sheet;
  // Keep the sprite indices whose origin + index stays inside [low, high).
  auto narrow = [](Span& span, int origin, int low, int high) {
    span.first = std::max(span.first, low - origin);
    span.end = std::min(span.end, high - origin);
  };
  Span columns{0, copy.width};
  Span rows{0, copy.height};
  narrow(columns, copy.screenX, 0, std::min(kFrameWidth, back_->Width()));
  if (copy.repeatColumn) {
    if (copy.colourX < 0 || copy.colourX >= sheet.Width || copy.alphaX < 0 ||
        copy.alphaX >= sheet.AlphaWidth) {
      return;
    }
  } else {
    narrow(columns, copy.colourX, 0, sheet.Width);
    narrow(columns, copy.alphaX, 0, sheet.AlphaWidth);
  }
  narrow(rows, copy.screenY, 0, std::min({copy.screenBottom, kFrameHeight, back_->Height()}));
  narrow(rows, copy.colourY, 0, sheet.Height);
  narrow(rows, copy.alphaY, 0, sheet.AlphaHeight);
  if (columns.first >= columns.end || rows.first >= rows.end) return;
  if (state_.BitsPerPixel == 16) {
    DrawSpans<uint16_t>(copy, columns, rows);
  } else {
    DrawSpans<uint32_t>(copy, columns, rows);
  }
}

// Columns outer, as the planes are stored; the blank test comes first so that a transparent
// pixel costs one read.
template <typename Pixel>
void LockedBackBuffer::DrawSpans(const SpriteCopy& copy, Span columns, Span rows) {
  const BlendSheet& sheet = *copy.sheet;
  const uint32_t* colourPlane = sheet.Colour.data();
  const uint8_t* alphaPlane = sheet.Alpha.data();
  uint32_t* frameCopy = state_.FrameCopy.data();
  const uint32_t* backdropPlane = copy.backdrop == BackdropSource::BoardBackdrop
                                      ? state_.BoardBackdrop.data()
                                      : copy.backdrop == BackdropSource::FrameCopy ? frameCopy
                                                                                   : nullptr;
  for (int i = columns.first; i < columns.end; ++i) {
    const int sheetColumn = copy.repeatColumn ? 0 : i;
    const ptrdiff_t colourBase =
        static_cast<ptrdiff_t>(copy.colourX + sheetColumn) * sheet.Height + copy.colourY;
    const ptrdiff_t alphaBase =
        static_cast<ptrdiff_t>(copy.alphaX + sheetColumn) * sheet.AlphaHeight + copy.alphaY;
    const int x = copy.screenX + i;
    const ptrdiff_t frameBase = static_cast<ptrdiff_t>(x) * kFrameHeight + copy.screenY;
    for (int j = rows.first; j < rows.end; ++j) {
      const int alpha = alphaPlane[alphaBase + j];
      if (alpha == copy.skipAlpha) continue;
      const int weight = copy.alphaIsWeight ? alpha : copy.reference - alpha;
      Pixel* target =
          reinterpret_cast<Pixel*>(pixels_ + static_cast<ptrdiff_t>(copy.screenY + j) * pitch_) + x;
      const uint32_t backdrop = backdropPlane != nullptr ? backdropPlane[frameBase + j] : *target;
      const uint32_t result = BlendIn<Pixel>(backdrop, colourPlane[colourBase + j], weight);
      *target = static_cast<Pixel>(result);
      if (copy.keepInFrameCopy) frameCopy[frameBase + j] = result;
    }
  }
}

}  // namespace quellmar
