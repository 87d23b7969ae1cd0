// The game's icon on its window: the largest of the icon pictures the game folder holds
// ("Images\Icons\<side>.png") up to 256 pixels, which window managers scale down for the
// title bar and the task switcher. Without one the window keeps the system's icon.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/Files.h"

namespace plat {

// The game path of the icon to use, "" when there is none.
std::string ChooseIconPicture(const FileSystem& files);

// Sets the icon from ChooseIconPicture, silently nothing when there is none or it cannot
// be decoded.
void SetWindowIcon(SDL_Window* window, const FileSystem& files);

}  // namespace plat
