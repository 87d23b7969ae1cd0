// SDL keys as the Windows virtual-key codes the game's key handlers compare against.
#pragma once

#include <SDL.h>

namespace plat {

// The virtual-key code of a pressed key, or 0 for a key the game never sees. Letters and
// digits follow the key's meaning in the current layout, and fall back to their position
// on the keyboard where the layout gives them no Latin letter or digit.
int VirtualKeyFor(SDL_Keycode key, SDL_Scancode scancode);

}  // namespace plat
