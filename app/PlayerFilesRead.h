// Whether the player's files have been read. Every end of the program saves them, whatever
// became of the display, but only then: before, the state holds the defaults, and saving
// would put those in place of the player's files.
#pragma once

#include "app/GameState.h"

namespace quellmar {

// The start-up loading puts the first screen on the screen stack once it has read the
// roster, the top scores and the level parameters (the settings come before them); until
// then the stack is empty.
inline bool PlayerFilesRead(const GameState& state) { return state.StackTop > 0; }

}  // namespace quellmar
