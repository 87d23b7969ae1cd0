// The game window's size and place between runs, in a file of its own (kWindowPlaceFile):
// five lines, the left and top edges of the window's outer frame on the desktop (its title
// bar and borders included, as a window manager places a new window), the client area's
// width and height (the size it has when not maximised) and 1 when it was maximised, 0
// otherwise. Without a window manager the frame is the client area itself.
// A file that is missing, damaged or out of range, or a place on no display, is not used:
// the window then opens at its default size, centred. A used place is first fitted to the
// usable area of the display it lies on (FitToDesktop).
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace plat {

// The smallest and largest client area a remembered place may have; a window opens and
// stays at least as large as the picture (FitToDesktop).
constexpr int kSmallestWindowWidth = 160;
constexpr int kSmallestWindowHeight = 120;
constexpr int kLargestWindowSide = 16384;

struct WindowPlace {
  int x = 0;        // the outer frame's left edge
  int y = 0;        // the outer frame's top edge
  int width = 640;  // the client area's
  int height = 480;
  bool maximised = false;
};

// How far the window manager's frame reaches beyond the client area on each side: the
// title bar is on top. All zero without a window manager, or before it has framed the
// window.
struct WindowDecoration {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};
constexpr bool IsNone(const WindowDecoration& d) {
  return d.top == 0 && d.left == 0 && d.bottom == 0 && d.right == 0;
}

// The whole window on the desktop: the client area's size and the decoration around it.
SDL_Rect OuterRect(const WindowPlace& place, const WindowDecoration& decoration);
// The place of a window whose client area lies at `client` on the desktop, and the other
// way round.
WindowPlace PlaceAround(const SDL_Rect& client, const WindowDecoration& decoration);
SDL_Rect ClientArea(const WindowPlace& place, const WindowDecoration& decoration);

// The remembered place, false when the file is missing or any line is not a number in
// range.
bool ReadWindowPlace(const FileSystem& files, WindowPlace& place);
// False when the file could not be written; the old one then stays.
bool WriteWindowPlace(const FileSystem& files, const WindowPlace& place);

// Whether enough of the window's top edge (where its title bar is) lies on one of the
// desktops for the player to reach it.
bool LiesOnADesktop(const WindowPlace& place, const WindowDecoration& decoration,
                    const std::vector<SDL_Rect>& desktops);

// The usable area of the desktop the window's top edge lies on (see LiesOnADesktop), null
// when it lies on none.
const SDL_Rect* DesktopUnder(const WindowPlace& place, const WindowDecoration& decoration,
                             const std::vector<SDL_Rect>& desktops);

// The place moved and resized so that the whole window, decoration and all, lies in
// `usable`: the client area each way as large as fits, but never below the picture's
// 640 x 480 unless `usable` itself has no room for it.
WindowPlace FitToDesktop(const WindowPlace& place, const WindowDecoration& decoration,
                         const SDL_Rect& usable);

// The place fitted to the usable area of the desktop it lies on (DesktopUnder,
// FitToDesktop); none when it lies on none.
std::optional<WindowPlace> FittedToItsDesktop(const WindowPlace& place,
                                              const WindowDecoration& decoration,
                                              const std::vector<SDL_Rect>& desktops);

// The usable areas of all displays.
std::vector<SDL_Rect> UsableDesktops();

}  // namespace plat
