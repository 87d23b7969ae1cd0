#pragma once

namespace plat {

// Turns the ways a desktop session ends a program (hang-up, interrupt, termination, the
// display going away) into the game's ordinary close, so that it saves before it ends.
void InstallEndHandlers();

}  // namespace plat
