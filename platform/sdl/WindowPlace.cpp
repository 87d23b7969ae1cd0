/*
 * Saves the window's position and size as text, reads them back, and works out where such a window
 * can sit on the present desktops. Reading accepts the file only as a whole. The rectangle
 * functions convert between outer frame and client area, find the desktop under the window's top
 * edge and clamp the window into it. No state is kept between calls: decoration and desktops are
 * passed in, the latter as UsableDesktops gets them from SDL.
 */
#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/FrameSize.h"

namespace plat {

namespace {

// Of the window's top edge, this much must be on a desktop: a grip for the mouse.
constexpr int kReachableWidth = 64;
constexpr int kReachableHeight = 32;
// A window's edges lie within this of the coordinate origin on any real desktop.
constexpr long kFarthestEdge = 1L << 20;
// The picture's size: a window opened smaller would only blur it.

// One line holding an integer in [lowest, highest] and nothing else but its line end.
bool ReadNumber(TextReader& reader, long lowest, long highest, int& value) {
  char line[32];
  if (!reader.ReadLine(line, sizeof line)) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
  // refuse a good number.
  errno = 0;
  const long number = std::strtol(line, &end, 10);
  // An empty line leaves end at its start and "12x" leaves it at the x; both are refused.
  if (end == line || errno != 0 || (*end != '\n' && *end != '\0')) return false;
  if (number < lowest || number > highest) return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace

bool ReadWindowPlace(const FileSystem& files, WindowPlace& place) {
  TextReader reader;
  if (!reader.Open(files, kWindowPlaceFile)) return false;
  WindowPlace read;
  int maximised = 0;
  // Stops at the first bad line. The order must match the one WriteWindowPlace prints.
  const bool complete =
      ReadNumber(reader, -kFarthestEdge, kFarthestEdge, read.x) &&
      ReadNumber(reader, -kFarthestEdge, kFarthestEdge, read.y) &&
      ReadNumber(reader, kSmallestWindowWidth, kLargestWindowSide, read.width) &&
      ReadNumber(reader, kSmallestWindowHeight, kLargestWindowSide, read.height) &&
      ReadNumber(reader, 0, 1, maximised);
  if (!complete || reader.Unreadable()) return false;
  read.maximised = maximised == 1;
  // Assigned only once every line has passed, so a failed read leaves the caller's place as it
  // was.
  place = read;
  return true;
}

bool WriteWindowPlace(const FileSystem& files, const WindowPlace& place) {
  TextWriter writer;
  if (!writer.Open(files, kWindowPlaceFile)) return false;
  char text[96];
  std::snprintf(text, sizeof text, "%d\n%d\n%d\n%d\n%d\n", place.x, place.y, place.width,
                place.height, place.maximised ? 1 : 0);
  writer.Write(text);
  return writer.Commit();
}

SDL_Rect OuterRect(const WindowPlace& place, const WindowDecoration& decoration) {
  return SDL_Rect{place.x, place.y, place.width + decoration.left + decoration.right,
                  place.height + decoration.top + decoration.bottom};
}

WindowPlace PlaceAround(const SDL_Rect& client, const WindowDecoration& decoration) {
  // The rectangle cannot tell whether the window is maximised, so the flag comes out false.
  return WindowPlace{client.x - decoration.left, client.y - decoration.top, client.w, client.h,
                     false};
}

SDL_Rect ClientArea(const WindowPlace& place, const WindowDecoration& decoration) {
  return SDL_Rect{place.x + decoration.left, place.y + decoration.top, place.width, place.height};
}

const SDL_Rect* DesktopUnder(const WindowPlace& place, const WindowDecoration& decoration,
                             const std::vector<SDL_Rect>& desktops) {
  const SDL_Rect outer = OuterRect(place, decoration);
  const SDL_Rect grip{outer.x, outer.y, outer.w, kReachableHeight};
  for (const SDL_Rect& desktop : desktops) {
    SDL_Rect shared;
    // On a desktop spanning 0 to 1920, a frame 648 wide passes at x = 1856 (64 columns shared) and
    // fails at 1857. At y = -1 only 31 rows of the grip remain, which fails too.
    if (SDL_IntersectRect(&grip, &desktop, &shared) == SDL_TRUE &&
        shared.w >= std::min(kReachableWidth, outer.w) && shared.h >= kReachableHeight) {
      // Points into the caller's vector, so it holds only while that vector lives unchanged. The
      // first match wins.
      return &desktop;
    }
  }
  return nullptr;
}

bool LiesOnADesktop(const WindowPlace& place, const WindowDecoration& decoration,
                    const std::vector<SDL_Rect>& desktops) {
  return DesktopUnder(place, decoration, desktops) != nullptr;
}

WindowPlace FitToDesktop(const WindowPlace& place, const WindowDecoration& decoration,
                         const SDL_Rect& usable) {
  // The room the client area has once the decoration is on the desktop too.
  const int roomWidth = std::max(usable.w - decoration.left - decoration.right, 1);
  const int roomHeight = std::max(usable.h - decoration.top - decoration.bottom, 1);
  WindowPlace fitted = place;
  // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
  fitted.width = std::clamp(place.width, std::min(kFrameWidth, roomWidth), roomWidth);
  fitted.height = std::clamp(place.height, std::min(kFrameHeight, roomHeight), roomHeight);
  // Where even the decoration alone is larger than the desktop, its top-left stays on it.
  const SDL_Rect outer = OuterRect(fitted, decoration);
  // With usable x = 0 and w = 1920, a frame 808 wide placed at 1500 moves to 1112.
  fitted.x = std::clamp(place.x, usable.x, std::max(usable.x, usable.x + usable.w - outer.w));
  fitted.y = std::clamp(place.y, usable.y, std::max(usable.y, usable.y + usable.h - outer.h));
  return fitted;
}

std::optional<WindowPlace> FittedToItsDesktop(const WindowPlace& place,
                                              const WindowDecoration& decoration,
                                              const std::vector<SDL_Rect>& desktops) {
  const SDL_Rect* desktop = DesktopUnder(place, decoration, desktops);
  if (desktop == nullptr) return std::nullopt;
  return FitToDesktop(place, decoration, *desktop);
}

std::vector<SDL_Rect> UsableDesktops() {
  std::vector<SDL_Rect> desktops;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect bounds;
    // A display that fails the query is skipped, so positions here may differ from SDL's display
    // indices.
    if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) desktops.push_back(bounds);
  }
  return desktops;
}

}  // namespace plat
