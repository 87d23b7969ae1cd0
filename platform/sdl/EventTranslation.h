// SDL events as the window messages the game's window procedure handles.
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/Platform.h"

namespace plat {

// Appends the messages one event stands for, none for events the game ignores; typed text
// (SDL_TEXTINPUT) becomes character messages, beside the key presses that typed it. Mouse
// positions arrive in frame pixels (the platform maps them from the window); a position
// outside the 640 x 480 frame, in the bars around a scaled frame, reaches no handler, as
// a pointer outside a window's client area does not.
void TranslateEvent(const SDL_Event& event, std::deque<Message>& queue);

}  // namespace plat
