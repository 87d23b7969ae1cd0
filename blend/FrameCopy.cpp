/*
 * Keeps one span of written rows per column: NoteFrameCopyWritten widens it, and ResetFrameCopy
 * copies the spans back from BoardBackdrop, or the whole picture if Everywhere is set, then starts
 * afresh.
 */
#include "blend/FrameCopy.h"

#include <algorithm>
#include <cstring>

namespace quellmar {

void ResetFrameCopy(GameState& state) {
  FrameCopyChanges& changes = state.FrameCopyChanged;
  if (changes.Everywhere) {
    state.FrameCopy = state.BoardBackdrop;
  } else {
    for (int x = 0; x < kFrameWidth; ++x) {
      const int top = changes.Top[x], bottom = changes.Bottom[x];
      if (top >= bottom) continue;
      // Pixels are stored column by column, so a span of rows is contiguous and one memcpy
      // restores it.
      const size_t at = static_cast<size_t>(x) * kFrameHeight + top;
      std::memcpy(state.FrameCopy.data() + at, state.BoardBackdrop.data() + at,
                  static_cast<size_t>(bottom - top) * sizeof(uint32_t));
    }
  }
  changes = FrameCopyChanges{};
  changes.Everywhere = false;
}

void NoteFrameCopyWritten(FrameCopyChanges& changes, int x, int top, int bottom) {
  int16_t& first = changes.Top[x];
  int16_t& end = changes.Bottom[x];
  if (first >= end) {
    first = static_cast<int16_t>(top);
    end = static_cast<int16_t>(bottom);
  } else {
    // One span covers both writes: [10, 20) and [50, 60) become [10, 60).
    first = static_cast<int16_t>(std::min<int>(first, top));
    end = static_cast<int16_t>(std::max<int>(end, bottom));
  }
}

}  // namespace quellmar
