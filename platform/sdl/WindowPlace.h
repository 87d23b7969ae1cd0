// The game window's size and place between runs, in a file of its own (kWindowPlaceFile):
// five lines, the left and top edges of the client area on the desktop, its width and
// height (the size it has when not maximised) and 1 when it was maximised, 0 otherwise.
// A file that is missing, damaged or out of range, or a place on no display, is not used:
// the window then opens at its default size, centred.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace plat {

// The smallest and largest client area a window may be given or remembered with.
constexpr int kSmallestWindowWidth = 160;
constexpr int kSmallestWindowHeight = 120;
constexpr int kLargestWindowSide = 16384;

struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 640;
  int height = 480;
  bool maximised = false;
};

// The remembered place, false when the file is missing or any line is not a number in
// range.
bool ReadWindowPlace(const FileSystem& files, WindowPlace& place);
// False when the file could not be written; the old one then stays.
bool WriteWindowPlace(const FileSystem& files, const WindowPlace& place);

// Whether enough of the window's top edge (where its title bar is) lies on one of the
// desktops for the player to reach it.
bool LiesOnADesktop(const WindowPlace& place, const std::vector<SDL_Rect>& desktops);

// The usable areas of all displays.
std::vector<SDL_Rect> UsableDesktops();

}  // namespace plat
