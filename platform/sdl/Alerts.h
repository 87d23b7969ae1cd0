// Telling the player: message boxes and the system beep.
#pragma once

#include <SDL.h>

namespace plat {

// Shows a message box with an OK button over the given window (none when null) and
// returns IDOK once the player closed it. Without a way to show one, or once the display
// is gone, the text goes to stderr and the call returns at once. The box goes away with the
// program, however the program ends.
int ShowMessageBox(SDL_Window* parent, const char* text, const char* caption, unsigned type);

// After the display connection broke no box can be shown; the end that follows still
// saves, and what it would have shown goes to stderr.
void SetDisplayLost();

// SDL has no beep; it is written to stderr so that a failed save still leaves a trace.
void SoundBeep(unsigned frequency, unsigned durationMs);

}  // namespace plat
