/*
 * Blends rectangles of sprite sheets into the back buffer, in 16 or 32 bits per pixel.
 * Constructing the object takes the lock and destroying it gives the lock back, so its scope
 * bounds the drawing. A copy is first clipped against the screen and both sheet planes, then
 * handed to a loop specialised for its pixel type and options, which does no bounds checks of its
 * own.
 */
#include "blend/SpriteCopy.h"

#include <algorithm>

#include "blend/Blend.h"
#include "blend/FrameCopy.h"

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

// The bits of a weight and of a colour that the mixing of each layout reads.
template <typename Pixel>
constexpr int kWeightMask = sizeof(Pixel) == 2 ? 31 : 255;
template <typename Pixel>
constexpr uint32_t kColourMask = sizeof(Pixel) == 2 ? 0xFFFFu : 0xFFFFFFu;

// Clipping relies on the sheet's stated sizes, so the planes must really hold that many entries
// before pointers walk them. A sheet of zero size passes here and is clipped to nothing later.
bool PlanesComplete(const BlendSheet& sheet) {
  return sheet.Colour.size() >= static_cast<size_t>(sheet.Width) * sheet.Height &&
         sheet.Alpha.size() >= static_cast<size_t>(sheet.AlphaWidth) * sheet.AlphaHeight;
}

}  // namespace

// pixels_ is set only after a successful lock, so null means both that nothing may be drawn and
// that there is nothing to unlock.
LockedBackBuffer::LockedBackBuffer(Game& game) : state_(game.State()), back_(game.Back()) {
  if (back_ == nullptr || state_.DrawingHeld) return;  // the back buffer holds this frame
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
    // With origin -5 and low 0, index 5 is the first kept; with origin 90 and high 100, the span
    // ends before index 10. Calls only ever shrink the span, so their order does not matter.
    span.first = std::max(span.first, low - origin);
    span.end = std::min(span.end, high - origin);
  };
  Span columns{0, copy.width};
  Span rows{0, copy.height};
  narrow(columns, copy.screenX, 0, std::min(kFrameWidth, back_->Width()));
  // One sheet column serves the whole width here, so it must itself lie in both planes, and the
  // sheet's width does not limit the sprite's.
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
// pixel costs one read. The choices that hold for the whole copy are made once, outside the
// loops, so that each column is a plain run over the planes.
template <typename Pixel>
void LockedBackBuffer::DrawSpans(const SpriteCopy& copy, Span columns, Span rows) {
  // A copy with alphaIsWeight and keepInFrameCopy over the screen gives 4 + 1 = 5. Both stored
  // backdrops share the 2; DrawColumns tells them apart by its plane pointer.
  const int choice = (copy.alphaIsWeight ? 4 : 0) +
                     (copy.backdrop != BackdropSource::Screen ? 2 : 0) +
                     (copy.keepInFrameCopy ? 1 : 0);
  switch (choice) {
    case 0: DrawColumns<Pixel, false, false, false>(copy, columns, rows); break;
    case 1: DrawColumns<Pixel, false, false, true>(copy, columns, rows); break;
    case 2: DrawColumns<Pixel, false, true, false>(copy, columns, rows); break;
    case 3: DrawColumns<Pixel, false, true, true>(copy, columns, rows); break;
    case 4: DrawColumns<Pixel, true, false, false>(copy, columns, rows); break;
    case 5: DrawColumns<Pixel, true, false, true>(copy, columns, rows); break;
    case 6: DrawColumns<Pixel, true, true, false>(copy, columns, rows); break;
    default: DrawColumns<Pixel, true, true, true>(copy, columns, rows); break;
  }
}

template <typename Pixel, bool AlphaIsWeight, bool FrameBackdrop, bool Keep>
void LockedBackBuffer::DrawColumns(const SpriteCopy& copy, Span columns, Span rows) {
  const BlendSheet& sheet = *copy.sheet;
  uint32_t* frameCopy = state_.FrameCopy.data();
  const uint32_t* backdropPlane =
      copy.backdrop == BackdropSource::BoardBackdrop ? state_.BoardBackdrop.data() : frameCopy;
  const int skip = copy.skipAlpha;
  const int reference = copy.reference;
  // The lock's pitch counts bytes but target moves in pixels: 2048 bytes are 1024 steps in 16 bits
  // and 512 in 32.
  const ptrdiff_t pitch = pitch_ / static_cast<ptrdiff_t>(sizeof(Pixel));
  const int count = rows.end - rows.first;
  for (int i = columns.first; i < columns.end; ++i) {
    const int sheetColumn = copy.repeatColumn ? 0 : i;
    const int x = copy.screenX + i;
    const uint32_t* colour = sheet.Colour.data() +
                             static_cast<ptrdiff_t>(copy.colourX + sheetColumn) * sheet.Height +
                             copy.colourY + rows.first;
    const uint8_t* alpha = sheet.Alpha.data() +
                           static_cast<ptrdiff_t>(copy.alphaX + sheetColumn) * sheet.AlphaHeight +
                           copy.alphaY + rows.first;
    const ptrdiff_t frameBase =
        static_cast<ptrdiff_t>(x) * kFrameHeight + copy.screenY + rows.first;
    const uint32_t* backdrop = backdropPlane + frameBase;
    uint32_t* kept = frameCopy + frameBase;
    Pixel* target = reinterpret_cast<Pixel*>(pixels_) +
                    static_cast<ptrdiff_t>(copy.screenY + rows.first) * pitch + x;
    if constexpr (Keep) {
      NoteFrameCopyWritten(state_.FrameCopyChanged, x, copy.screenY + rows.first,
                           copy.screenY + rows.end);
    }
    for (int j = 0; j < count; ++j, target += pitch) {
      const int a = alpha[j];
      // kNoSkip is -1, which no alpha byte equals, so with it every pixel is drawn.
      if (a == skip) continue;
      // With reference 31, alpha 31 gives weight 0 and alpha 11 gives 20. An alpha above the
      // reference wraps through the mask: 10 - 12 = -2 becomes 30 in 16 bits.
      const int weight = (AlphaIsWeight ? a : reference - a) & kWeightMask<Pixel>;
      // A whole weight of 0 is the sprite colour itself, whatever lies beneath.
      const uint32_t result =
          weight == 0 ? colour[j] & kColourMask<Pixel>
                      : BlendIn<Pixel>(FrameBackdrop ? backdrop[j] : *target, colour[j], weight);
      *target = static_cast<Pixel>(result);
      // Stored only after backdrop[j] was read, since both can be the same entry; a later copy
      // that mixes with FrameCopy builds on this result.
      if constexpr (Keep) kept[j] = result;
    }
  }
}

}  // namespace quellmar
