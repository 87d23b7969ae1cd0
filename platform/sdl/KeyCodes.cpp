/*
 * Looks a key up twice: first by its SDL keycode, which depends on the keyboard layout, then by
 * its scancode, which names the physical key. Both lookups use 0 for no match, so the second runs
 * only when the first finds nothing.
 */
#include "platform/sdl/KeyCodes.h"

namespace plat {

namespace {

int VirtualKeyForKeycode(SDL_Keycode key) {
  // SDL's letter keycodes are lower-case ASCII while the virtual keys use the upper-case values:
  // SDLK_c is SDLK_a + 2 and gives 0x43.
  if (key >= SDLK_a && key <= SDLK_z) return 0x41 + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 0x30 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
  // SDL numbers keypad 1-9 before 0; the virtual keys run 0-9.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return 0x60;
    // SDL's codes for F13 to F15 do not follow on from F12, so the range test above cannot take
    // them.
    case SDLK_F13: return 0x7C;
    case SDLK_F14: return 0x7D;
    case SDLK_F15: return 0x7E;
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 0x0D;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    // The OEM keys of a US keyboard, named by their unshifted character.
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
  }
}

// Windows keeps the Latin letter and digit codes on their keys in every layout.
int VirtualKeyForPosition(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return 0x41 + (scancode - SDL_SCANCODE_A);
  }
  // Scancodes run 1 to 9 and then 0, so 0 needs its own test below.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return 0x31 + (scancode - SDL_SCANCODE_1);
  }
  if (scancode == SDL_SCANCODE_0) return 0x30;
  return 0;
}

}  // namespace

int VirtualKeyFor(SDL_Keycode key, SDL_Scancode scancode) {
  const int code = VirtualKeyForKeycode(key);
  // With a Cyrillic layout the key at the A position has no case above, and its position gives
  // 0x41.
  return code != 0 ? code : VirtualKeyForPosition(scancode);
}

}  // namespace plat
