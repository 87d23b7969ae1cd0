// FrameCopy, the board as a frame has drawn it so far, starts each board frame as the clean
// board picture. Putting back only the rows that the drawing since the last start wrote
// costs a part of a whole copy; a changed backdrop is put back whole.
#pragma once

#include "app/GameState.h"

namespace quellmar {

// FrameCopy becomes BoardBackdrop again.
void ResetFrameCopy(GameState& state);

// Rows [top, bottom) of column x of FrameCopy were written.
void NoteFrameCopyWritten(FrameCopyChanges& changes, int x, int top, int bottom);

// Every change of BoardBackdrop calls this.
inline void NoteBackdropChanged(GameState& state) { state.FrameCopyChanged.Everywhere = true; }

}  // namespace quellmar
