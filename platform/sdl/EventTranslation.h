// SDL events as the window messages the game's window procedure handles.
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/Platform.h"

namespace plat {

// Key-state flag of the mouse messages' wParam.
constexpr uintptr_t MK_LBUTTON = 0x0001;
// One notch of the wheel, carried in the high word of WM_MOUSEWHEEL's wParam.
constexpr int WHEEL_DELTA = 120;
// lParam bit of WM_KEYDOWN and WM_SYSKEYDOWN: the key was already down (an auto-repeat).
constexpr intptr_t kKeyWasDown = intptr_t{1} << 30;
// lParam bit of WM_SYSKEYDOWN: Alt was held.
constexpr intptr_t kAltHeld = intptr_t{1} << 29;

// Appends the messages one event stands for, none for events the game ignores. Mouse
// positions arrive in frame pixels (the platform maps them from the window); a position
// outside the 640 x 480 frame, in the bars around a scaled frame, reaches no handler, as
// a pointer outside a window's client area does not.
void TranslateEvent(const SDL_Event& event, std::deque<Message>& queue);

}  // namespace plat
