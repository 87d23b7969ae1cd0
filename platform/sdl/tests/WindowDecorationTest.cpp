// The remembered window place under a window manager: the place kept is the frame's, the
// client area lies inside it by the decoration, and fitting to the desktop keeps the whole
// frame, title bar and borders, on the desktop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/WindowPlace.h"

namespace quellmar {
namespace {

// Openbox's default theme: a 20-pixel title bar, 1-pixel sides and a 5-pixel bottom grip.
constexpr plat::WindowDecoration kOpenbox{20, 1, 5, 1};
constexpr plat::WindowDecoration kThick{30, 4, 4, 4};
constexpr plat::WindowDecoration kNone{};

std::string Describe(const SDL_Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
         std::to_string(r.h);
}

std::string Describe(const plat::WindowPlace& p) {
  return Describe(SDL_Rect{p.x, p.y, p.width, p.height});
}

struct AroundCase {
  const char* name;
  plat::WindowDecoration decoration;
  SDL_Rect client;
  SDL_Rect place;  // the frame's top-left, the client area's size
};

// What SDL reports (the client area) becomes the frame's place, which opens the client area
// where it was.
TEST(WindowDecorationTest, TheKeptPlaceIsTheFramesAndOpensTheClientAreaWhereItWas) {
  const AroundCase cases[] = {
      {"no window manager", kNone, {200, 100, 1000, 800}, {200, 100, 1000, 800}},
      {"openbox", kOpenbox, {201, 120, 1000, 800}, {200, 100, 1000, 800}},
      {"thick borders", kThick, {4, 30, 1280, 960}, {0, 0, 1280, 960}},
      {"partly left of the desktop", kOpenbox, {-99, 50, 640, 480}, {-100, 30, 640, 480}},
  };
  for (const AroundCase& c : cases) {
    const plat::WindowPlace place = plat::PlaceAround(c.client, c.decoration);
    const SDL_Rect kept{place.x, place.y, place.width, place.height};
    EXPECT_TRUE(SDL_RectEquals(&kept, &c.place)) << c.name << ": " << Describe(kept);
    const SDL_Rect opened = plat::ClientArea(place, c.decoration);
    EXPECT_TRUE(SDL_RectEquals(&opened, &c.client)) << c.name << ": " << Describe(opened);
  }
}

struct FitCase {
  const char* name;
  plat::WindowDecoration decoration;
  SDL_Rect usable;
  plat::WindowPlace place;
  plat::WindowPlace fitted;
};

TEST(WindowDecorationTest, AFittedPlaceHasTheWholeFrameOnTheDesktop) {
  const SDL_Rect fullHd{0, 0, 1920, 1080};
  const SDL_Rect underATopBar{0, 27, 1920, 1053};
  const SDL_Rect secondDisplay{1920, 200, 1280, 1024};
  const FitCase cases[] = {
      {"already on it", kOpenbox, fullHd, {200, 100, 1000, 800}, {200, 100, 1000, 800}},
      {"frame's bottom below", kOpenbox, fullHd, {200, 300, 1000, 800}, {200, 255, 1000, 800}},
      {"client's bottom below, no frame",
       kNone,
       fullHd,
       {200, 300, 1000, 800},
       {200, 280, 1000, 800}},
      {"right border past the edge",
       kOpenbox,
       fullHd,
       {919, 100, 1000, 800},
       {918, 100, 1000, 800}},
      {"left of the desktop", kThick, fullHd, {-5, 100, 1000, 800}, {0, 100, 1000, 800}},
      {"title bar under the top bar",
       kOpenbox,
       underATopBar,
       {100, 10, 1000, 800},
       {100, 27, 1000, 800}},
      {"client as large as the desktop", kOpenbox, fullHd, {0, 0, 1920, 1080}, {0, 0, 1918, 1055}},
      {"thick frame, too large", kThick, underATopBar, {50, 50, 3000, 3000}, {0, 27, 1912, 1019}},
      {"on the second display, hanging below",
       kOpenbox,
       secondDisplay,
       {2000, 1000, 800, 600},
       {2000, 599, 800, 600}},
      {"smaller than the picture", kOpenbox, fullHd, {40, 30, 300, 200}, {40, 30, 640, 480}},
      {"no room for the picture and the frame",
       kOpenbox,
       {0, 0, 640, 480},
       {0, 0, 640, 480},
       {0, 0, 638, 455}},
  };
  for (const FitCase& c : cases) {
    const plat::WindowPlace fitted = plat::FitToDesktop(c.place, c.decoration, c.usable);
    EXPECT_EQ(Describe(fitted), Describe(c.fitted)) << c.name;
    const SDL_Rect outer = plat::OuterRect(fitted, c.decoration);
    SDL_Rect shared;
    EXPECT_TRUE(SDL_IntersectRect(&outer, &c.usable, &shared) == SDL_TRUE &&
                SDL_RectEquals(&shared, &outer))
        << c.name << ": the frame " << Describe(outer) << " leaves " << Describe(c.usable);
  }
}

struct ReachCase {
  const char* name;
  plat::WindowDecoration decoration;
  plat::WindowPlace place;
  bool reachable;
};

// The grip the player drags is the frame's top edge, title bar and borders included.
TEST(WindowDecorationTest, TheFramesTopEdgeIsWhatThePlayerReaches) {
  const std::vector<SDL_Rect> desktops = {{0, 0, 1920, 1050}};
  const ReachCase cases[] = {
      {"client just too far left", kNone, {-1220, 100, 1280, 960, false}, false},
      {"its right border makes up the grip", kThick, {-1220, 100, 1280, 960, false}, true},
      {"title bar just on the desktop", kOpenbox, {100, 1018, 1280, 960, false}, true},
      {"title bar just below", kOpenbox, {100, 1019, 1280, 960, false}, false},
  };
  for (const ReachCase& c : cases) {
    EXPECT_EQ(plat::LiesOnADesktop(c.place, c.decoration, desktops), c.reachable) << c.name;
  }
}

}  // namespace
}  // namespace quellmar
