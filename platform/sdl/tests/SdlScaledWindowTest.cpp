// The frame in windows of every shape: taller than the frame (bars above and below), of
// its own shape and wider (bars at the sides), at whole and in-between sizes. The pointer is
// followed from the window to the frame pixel at the frame's edges and just outside them,
// and a run of successive changes presented into a window must leave it exactly as a
// full scale of the last frame would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FrameLayout.h"
#include "platform/sdl/FrameScaler.h"
#include "platform/sdl/SdlPlatform.h"

namespace quellmar {
namespace {

using plat::Message;

class ScaledWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform = plat::SdlPlatform::Create();
    ASSERT_NE(platform, nullptr);
  }

  void OpenDisplay(bool windowed) {
    platform->CreateGameWindow(windowed);
    platform->ShowGameWindow();
    ASSERT_GE(platform->OpenDisplay(), 0);
    ASSERT_GE(platform->SetCooperativeLevel(!windowed), 0);
    if (windowed) {
      ASSERT_GE(platform->CreatePrimarySurface(false, primary), 0);
      ASSERT_GE(platform->CreateBackBuffer(640, 480, back), 0);
    } else {
      ASSERT_GE(platform->SetDisplayMode(640, 480, 16), 0);
      ASSERT_GE(platform->CreatePrimarySurface(true, primary), 0);
      ASSERT_GE(platform->GetAttachedBackBuffer(back), 0);
    }
  }

  // Any size, also below the picture's, as on a display smaller than the picture.
  void Resize(int width, int height) {
    SDL_SetWindowMinimumSize(platform->Window(), 1, 1);
    SDL_SetWindowSize(platform->Window(), width, height);
    int w = 0, h = 0;
    SDL_GetWindowSize(platform->Window(), &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    TakeAll();
  }

  std::vector<Message> TakeAll() {
    std::vector<Message> taken;
    Message m;
    while (platform->GetMessage(m)) taken.push_back(m);
    return taken;
  }

  std::unique_ptr<plat::SdlPlatform> platform;
  plat::Surface* primary = nullptr;
  plat::Surface* back = nullptr;
};

// --- The pointer --------------------------------------------------------------------------

struct PointerCase {
  int windowWidth, windowHeight;
  int x, y;      // in the window
  bool inFrame;  // false: in a bar, the game hears nothing
  int frameX, frameY;
};

// Each window pixel belongs to the frame pixel whose share of the frame area it lies in:
// frame x = (x - bar) * 640 / frame area width, likewise for y. The first and last pixel of
// the frame area in each direction, and the bar pixel next to each.
TEST_F(ScaledWindowTest, ThePointerFindsItsFramePixelInWindowsOfEveryShape) {
  const PointerCase cases[] = {
      // Taller, at the frame's own size: 640 x 480 between bars of 60 above and below.
      {640, 600, 320, 59, false, 0, 0},
      {640, 600, 0, 60, true, 0, 0},
      {640, 600, 639, 539, true, 639, 479},
      {640, 600, 320, 540, false, 0, 0},
      {640, 600, 320, 300, true, 320, 240},
      // Taller, twice the frame: bars of 70.
      {1280, 1100, 0, 69, false, 0, 0},
      {1280, 1100, 0, 70, true, 0, 0},
      {1280, 1100, 1, 71, true, 0, 0},
      {1280, 1100, 2, 72, true, 1, 1},
      {1280, 1100, 1279, 1029, true, 639, 479},
      {1280, 1100, 1279, 1030, false, 0, 0},
      // Taller, in between: 1000 x 750 between bars of 125.
      {1000, 1000, 0, 124, false, 0, 0},
      {1000, 1000, 999, 124, false, 0, 0},
      {1000, 1000, 0, 125, true, 0, 0},
      {1000, 1000, 1, 126, true, 0, 0},
      {1000, 1000, 2, 127, true, 1, 1},
      {1000, 1000, 500, 500, true, 320, 240},
      {1000, 1000, 999, 874, true, 639, 479},
      {1000, 1000, 0, 875, false, 0, 0},
      {1000, 1000, 999, 875, false, 0, 0},
      // The frame's own shape, twice and in between: no bars.
      {1280, 960, 0, 0, true, 0, 0},
      {1280, 960, 2, 2, true, 1, 1},
      {1280, 960, 1279, 959, true, 639, 479},
      {800, 600, 0, 0, true, 0, 0},
      {800, 600, 2, 2, true, 1, 1},
      {800, 600, 400, 300, true, 320, 240},
      {800, 600, 799, 599, true, 639, 479},
      // Wider, twice the frame: bars of 60 at the sides.
      {1400, 960, 59, 0, false, 0, 0},
      {1400, 960, 60, 0, true, 0, 0},
      {1400, 960, 1339, 959, true, 639, 479},
      {1400, 960, 1340, 959, false, 0, 0},
      // Wider, in between: 800 x 600 between bars of 100.
      {1000, 600, 99, 300, false, 0, 0},
      {1000, 600, 100, 0, true, 0, 0},
      {1000, 600, 102, 2, true, 1, 1},
      {1000, 600, 899, 599, true, 639, 479},
      {1000, 600, 900, 0, false, 0, 0},
  };
  OpenDisplay(true);
  for (const PointerCase& c : cases) {
    Resize(c.windowWidth, c.windowHeight);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(platform->Window());
    event.motion.x = c.x;
    event.motion.y = c.y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    const std::vector<Message> taken = TakeAll();
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y) + " in " +
                           std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
    if (!c.inFrame) {
      EXPECT_TRUE(taken.empty()) << at << ": heard at " << (taken.empty() ? 0 : taken[0].lParam);
      continue;
    }
    ASSERT_EQ(taken.size(), 1u) << at;
    EXPECT_EQ(taken[0].message, plat::WM_MOUSEMOVE) << at;
    EXPECT_EQ(taken[0].lParam, plat::MakeMouseParam(c.frameX, c.frameY)) << at;
  }
}

struct DensePointerCase {
  int windowWidth, windowHeight, pixelWidth, pixelHeight;
  int x, y;
  bool inFrame;
  int frameX, frameY;
};

// On a high-density screen the window's coordinates are fewer than its pixels; the bars are
// found in pixels. 500 x 600 coordinates over 1000 x 1200 pixels: the frame is 1000 x 750
// pixels between bars of 225.
TEST(ScaledPointerTest, ATallHighDensityWindowFindsItsBarsInPixels) {
  const DensePointerCase cases[] = {
      {500, 600, 1000, 1200, 0, 112, false, 0, 0},  // pixel row 224
      {500, 600, 1000, 1200, 0, 113, true, 0, 0},   // pixel row 226
      {500, 600, 1000, 1200, 250, 300, true, 320, 240},
      {500, 600, 1000, 1200, 499, 487, true, 638, 479},  // pixel 998, 974
      {500, 600, 1000, 1200, 499, 488, false, 0, 0},     // pixel row 976
  };
  for (const DensePointerCase& c : cases) {
    int fx = -1, fy = -1;
    const bool mapped =
        plat::WindowToFrame(plat::LayOutFrame(c.pixelWidth, c.pixelHeight), c.windowWidth,
                            c.windowHeight, c.pixelWidth, c.pixelHeight, c.x, c.y, fx, fy);
    ASSERT_EQ(mapped, c.inFrame) << c.x << "," << c.y;
    if (!mapped) continue;
    EXPECT_EQ(fx, c.frameX) << c.x << "," << c.y;
    EXPECT_EQ(fy, c.frameY) << c.x << "," << c.y;
  }
}

// --- Successive changes ---------------------------------------------------------------

// A frame pixel: every neighbour differs, so a blend of the wrong pixels shows.
uint32_t Pattern(int x, int y, int generation) {
  const uint32_t v = static_cast<uint32_t>(x * 7 + y * 13 + generation * 50);
  return ((v * 3) & 0xFF) << 16 | ((v * 5 + 40) & 0xFF) << 8 | ((v * 11 + 90) & 0xFF);
}

// Its 5-6-5 form, for the full-screen chain.
uint16_t Pattern565(int x, int y, int generation) {
  const uint32_t p = Pattern(x, y, generation);
  return static_cast<uint16_t>((p >> 19 & 0x1F) << 11 | (p >> 10 & 0x3F) << 5 | (p >> 3 & 0x1F));
}

// The frames of a session: each change paints a rectangle with a pattern of its own, and
// stays until a later one paints over it. The second overlaps the first's rows and columns
// (the rows blended last for the first are read again), the third and fourth touch the
// frame's last and first pixels.
struct Change {
  int left, top, right, bottom;
};
constexpr Change kChanges[] = {
    {200, 100, 300, 141}, {250, 130, 420, 171}, {600, 470, 640, 480}, {0, 0, 1, 1}};

int GenerationAt(int x, int y, int changesMade) {
  int generation = 0;
  for (int i = 0; i < changesMade; ++i) {
    const Change& c = kChanges[i];
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) generation = i + 1;
  }
  return generation;
}

class SuccessivePresentsTest : public ScaledWindowTest {
 protected:
  // The frame after the given number of changes, copied into the back buffer and shown as
  // the game shows it (a copy to the client area in a window, a flip in full screen).
  void Present(bool windowed, int changesMade) {
    const int bits = windowed ? 32 : 16;
    frame.assign(static_cast<size_t>(640) * 480 * bits / 8, 0);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int generation = GenerationAt(x, y, changesMade);
        const uint32_t raw = windowed ? Pattern(x, y, generation) : Pattern565(x, y, generation);
        back->SetPixel(x, y, raw);
        std::memcpy(&frame[(static_cast<size_t>(y) * 640 + x) * bits / 8], &raw, bits / 8);
      }
    }
    const long before = platform->PresentCount();
    if (windowed) {
      int ox = 0, oy = 0;
      platform->ClientOrigin(ox, oy);
      const plat::Rect client = platform->ClientRect();
      ASSERT_EQ(primary->Blt(plat::Rect{ox, oy, ox + 640, oy + 480}, *back, &client), plat::DD_OK);
      TakeAll();
    } else {
      ASSERT_EQ(platform->Flip(), plat::DD_OK);
      ASSERT_EQ(platform->GetAttachedBackBuffer(back), plat::DD_OK);
    }
    ASSERT_EQ(platform->PresentCount(), before + 1) << "change " << changesMade << " presented";
  }

  // The window's pixels against a fresh scale of the whole frame, bars black.
  void ExpectShownAsAWholeScale(int changesMade, bool windowed) {
    SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
    ASSERT_NE(shown, nullptr);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(
        0, shown->w, shown->h, shown->format->BitsPerPixel, shown->format->format);
    ASSERT_NE(whole, nullptr);
    SDL_FillRect(whole, nullptr, SDL_MapRGB(whole->format, 0, 0, 0));
    const int bits = windowed ? 32 : 16;
    SDL_Rect written;
    plat::FrameScaler().Draw(whole, plat::LayOutFrame(shown->w, shown->h), frame.data(),
                             640 * bits / 8, bits, plat::Rect{0, 0, 640, 480}, written);
    const size_t rowBytes = static_cast<size_t>(shown->w) * shown->format->BytesPerPixel;
    int wrongRows = 0, firstWrong = -1;
    for (int y = 0; y < shown->h; ++y) {
      const auto* a =
          static_cast<const uint8_t*>(shown->pixels) + static_cast<size_t>(y) * shown->pitch;
      const auto* b =
          static_cast<const uint8_t*>(whole->pixels) + static_cast<size_t>(y) * whole->pitch;
      if (std::memcmp(a, b, rowBytes) != 0) {
        if (firstWrong < 0) firstWrong = y;
        ++wrongRows;
      }
    }
    SDL_FreeSurface(whole);
    EXPECT_EQ(wrongRows, 0) << shown->w << "x" << shown->h << " after change " << changesMade
                            << ": first wrong window row " << firstWrong;
  }

  std::vector<uint8_t> frame;
};

TEST_F(SuccessivePresentsTest, EachChangeInAScaledWindowLeavesItAsAWholeScaleWould) {
  const SDL_Point sizes[] = {{1500, 1000}, {1000, 1000}, {500, 400}, {1281, 961},
                             {1280, 960},  {1280, 1100}, {1400, 960}};
  OpenDisplay(true);
  Present(true, 0);
  for (const SDL_Point size : sizes) {
    Resize(size.x, size.y);
    ExpectShownAsAWholeScale(0, true);  // the new size drawn anew from the frame shown
    for (int changes = 1; changes <= static_cast<int>(std::size(kChanges)); ++changes) {
      Present(true, changes);
      ExpectShownAsAWholeScale(changes, true);
    }
    Present(true, 0);  // every change undone at once
    ExpectShownAsAWholeScale(0, true);
  }
}

// Full screen flips 16-bit frames onto the dummy desktop of 1024 x 768: 1.6 times the frame.
TEST_F(SuccessivePresentsTest, EachFlipOnTheFullScreenLeavesItAsAWholeScaleWould) {
  OpenDisplay(false);
  TakeAll();
  for (int changes = 0; changes <= static_cast<int>(std::size(kChanges)); ++changes) {
    Present(false, changes);
    ExpectShownAsAWholeScale(changes, false);
  }
  Present(false, 0);
  ExpectShownAsAWholeScale(0, false);
}

}  // namespace
}  // namespace quellmar
