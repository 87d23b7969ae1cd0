// SDL events built as SDL reports them to the platform, for the tests that feed them in.
#pragma once

#include <SDL.h>

namespace quellmar::sdl_events {

// Each builder zeroes a whole SDL_Event, sets its type and fills in the union member that belongs
// to that type, returning the event by value. Fields not set stay zero, including the window ID
// and timestamp, so a caller that pushes the event for a real window must fill in the ID first.
inline SDL_Event WindowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

inline SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = 0,
                          Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  // Derived from type so the two agree: SDL_KEYUP gives SDL_RELEASED.
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

inline SDL_Event Motion(int x, int y, Uint32 buttons = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  // A mask such as SDL_BUTTON_LMASK, not a button number.
  e.motion.state = buttons;
  return e;
}

inline SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event Wheel(int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  return e;
}

inline SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies into the event's fixed array, always terminated; longer text is cut by bytes, possibly
  // inside a UTF-8 character.
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return e;
}

inline SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

}  // namespace quellmar::sdl_events
