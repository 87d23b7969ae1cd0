#pragma once

#include <functional>

namespace plat {

// Turns the ways a desktop session ends a program (hang-up, interrupt, termination, the
// display going away) into the game's ordinary close, so that it saves before it ends.
void InstallEndHandlers();

// What to save when the display connection breaks: no window is left to close, so the
// program saves through this and ends at once. Empty: it just ends.
void SetDisplayLostSave(std::function<void()> save);

}  // namespace plat
