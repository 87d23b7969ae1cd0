// The game window on SDL: where the frame lies at any window size and how it is drawn there
// (sharp or blended), the pointer mapped back to frame pixels (also on a high-density
// screen), the default size, the remembered size and place, and the icon.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FrameLayout.h"
#include "platform/sdl/PictureDecoding.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowIcon.h"
#include "platform/sdl/WindowPlace.h"
#include "platform/sdl/tests/SdlEvents.h"
#include "support/TempFolder.h"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

// --- Layout --------------------------------------------------------------------------

struct LayoutCase {
  int width, height;  // the window's pixels
  SDL_Rect area;      // where the frame lies
  int sharpScale;     // 0: blended
};

TEST(FrameLayoutTest, EachWindowSizeShowsTheFrameLetterboxedSharpOnlyAtWholeMultiples) {
  const LayoutCase cases[] = {
      {640, 480, {0, 0, 640, 480}, 1},
      {1280, 960, {0, 0, 1280, 960}, 2},
      {1920, 1440, {0, 0, 1920, 1440}, 3},
      {1300, 960, {10, 0, 1280, 960}, 2},   // a little wider: bars at the sides
      {1280, 1000, {0, 20, 1280, 960}, 2},  // a little taller: bars above and below
      {1281, 961, {0, 0, 1281, 960}, 0},    // one pixel off a whole multiple
      {1280, 720, {160, 0, 960, 720}, 0},
      {1920, 1080, {240, 0, 1440, 1080}, 0},  // a full-HD desktop
      {3840, 2160, {480, 0, 2880, 2160}, 0},
      {2560, 1920, {0, 0, 2560, 1920}, 4},
      {400, 300, {0, 0, 400, 300}, 0},  // smaller than the frame
      {639, 480, {0, 0, 639, 479}, 0},
      {160, 1000, {0, 440, 160, 120}, 0},  // tall and narrow
  };
  for (const LayoutCase& c : cases) {
    const plat::FrameLayout layout = plat::LayOutFrame(c.width, c.height);
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_TRUE(SDL_RectEquals(&layout.area, &c.area))
        << at << ": " << layout.area.x << "," << layout.area.y << " " << layout.area.w << "x"
        << layout.area.h;
    EXPECT_EQ(layout.sharpScale, c.sharpScale) << at;
  }
}

struct DesktopCase {
  int width, height;  // usable
  int scale;
};

TEST(FrameLayoutTest, ANewWindowOpensAtTheLargestWholeMultipleThatFitsTheDesktop) {
  const DesktopCase cases[] = {
      {1920, 1080, 2}, {1920, 1053, 2},  // with a top bar
      {1920, 1040, 2}, {1366, 768, 1},  {1024, 768, 1},  {1280, 800, 1},
      {2560, 1440, 2}, {2560, 1600, 3}, {3840, 2160, 4}, {5120, 2880, 5},
      {640, 480, 1},   {320, 200, 1},  // never below the frame's own size
  };
  for (const DesktopCase& c : cases) {
    EXPECT_EQ(plat::DefaultWindowScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

// A window of windowWidth x windowHeight coordinates with pixelWidth x pixelHeight pixels.
struct Screen {
  int windowWidth, windowHeight, pixelWidth, pixelHeight;
};

// Where the pointer is, the frame pixel drawn under it: for every pointer position over the
// frame, the frame pixel it maps to is shown on the window pixel under the pointer.
TEST(FrameLayoutTest, ThePointerMapsToTheFramePixelDrawnUnderIt) {
  const Screen screens[] = {
      {640, 480, 640, 480},     {1280, 960, 1280, 960},
      {1500, 1000, 1500, 1000}, {400, 300, 400, 300},
      {1280, 720, 1280, 720},   {640, 480, 1280, 960},    // twice as many pixels as coordinates
      {960, 540, 1920, 1080},   {1000, 700, 1500, 1050},  // one and a half
  };
  for (const Screen& screen : screens) {
    const plat::FrameLayout layout = plat::LayOutFrame(screen.pixelWidth, screen.pixelHeight);
    const SDL_Rect& area = layout.area;
    int inside = 0;
    for (int y = 0; y < screen.windowHeight; y += 7) {
      for (int x = 0; x < screen.windowWidth; x += 5) {
        const int px = x * screen.pixelWidth / screen.windowWidth;
        const int py = y * screen.pixelHeight / screen.windowHeight;
        const bool overFrame =
            px >= area.x && py >= area.y && px < area.x + area.w && py < area.y + area.h;
        int fx = -1, fy = -1;
        const bool mapped =
            plat::WindowToFrame(layout, screen.windowWidth, screen.windowHeight, screen.pixelWidth,
                                screen.pixelHeight, x, y, fx, fy);
        ASSERT_EQ(mapped, overFrame) << x << "," << y;
        if (!mapped) continue;
        ++inside;
        // Frame pixel fx covers window pixels [area.x + fx * w / 640, area.x + (fx + 1) * w / 640).
        EXPECT_GE(px, area.x + fx * area.w / 640) << x << "," << y;
        EXPECT_LT(px, area.x + (fx + 1) * area.w / 640 + (area.w % 640 != 0)) << x << "," << y;
        EXPECT_GE(py, area.y + fy * area.h / 480) << x << "," << y;
        EXPECT_LT(py, area.y + (fy + 1) * area.h / 480 + (area.h % 480 != 0)) << x << "," << y;
      }
    }
    EXPECT_GT(inside, 0);
  }
}

struct PointCase {
  Screen screen;
  int x, y;
  bool inFrame;
  int frameX, frameY;
};

TEST(FrameLayoutTest, CornersAndBarsOfThePointer) {
  const PointCase cases[] = {
      {{1280, 960, 1280, 960}, 0, 0, true, 0, 0},
      {{1280, 960, 1280, 960}, 1279, 959, true, 639, 479},
      {{1280, 960, 1280, 960}, 201, 401, true, 100, 200},
      {{640, 480, 1280, 960}, 100, 200, true, 100, 200},  // high density: coordinates are frame
                                                          // pixels
      {{960, 540, 1920, 1080}, 119, 10, false, 0, 0},     // in the left bar
      {{960, 540, 1920, 1080}, 120, 0, true, 0, 0},
      {{960, 540, 1920, 1080}, 839, 539, true, 639, 479},
      {{960, 540, 1920, 1080}, 840, 539, false, 0, 0},  // in the right bar
      {{1280, 960, 1280, 960}, -1, 10, false, 0, 0},
      {{1280, 960, 1280, 960}, 10, 960, false, 0, 0},
  };
  for (const PointCase& c : cases) {
    const Screen& s = c.screen;
    int fx = -1, fy = -1;
    const bool mapped =
        plat::WindowToFrame(plat::LayOutFrame(s.pixelWidth, s.pixelHeight), s.windowWidth,
                            s.windowHeight, s.pixelWidth, s.pixelHeight, c.x, c.y, fx, fy);
    ASSERT_EQ(mapped, c.inFrame) << c.x << "," << c.y << " in " << s.windowWidth;
    if (!mapped) continue;
    EXPECT_EQ(fx, c.frameX) << c.x << "," << c.y << " in " << s.windowWidth;
    EXPECT_EQ(fy, c.frameY) << c.x << "," << c.y << " in " << s.windowWidth;
  }
}

// --- The window remembered -------------------------------------------------------------

class WindowPlaceTest : public ::testing::Test {
 protected:
  WindowPlaceTest() : root(MakeTempGameFolder()), files(root) {}
  ~WindowPlaceTest() override { fs::remove_all(root); }

  void WritePlaceFile(const std::string& content) {
    std::ofstream(root + "/Data/Window.txt", std::ios::binary) << content;
  }
  std::string ReadPlaceFile() {
    std::ifstream in(root + "/Data/Window.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string root;
  plat::FileSystem files;
};

struct PlaceFileCase {
  const char* name;
  std::string content;
  bool usable;
};

TEST_F(WindowPlaceTest, OnlyAFileOfFiveNumbersInRangeIsUsed) {
  const PlaceFileCase cases[] = {
      {"as written", "100\n50\n1280\n960\n0\n", true},
      {"maximised", "-20\n0\n900\n700\n1\n", true},
      {"Windows line ends", "100\r\n50\r\n1280\r\n960\r\n0\r\n", true},
      {"no end on the last line", "100\n50\n1280\n960\n0", true},
      {"empty", "", false},
      {"a line short", "100\n50\n1280\n960\n", false},
      {"a word", "100\nfifty\n1280\n960\n0\n", false},
      {"a number with a tail", "100\n50\n1280px\n960\n0\n", false},
      {"an empty line", "100\n\n1280\n960\n0\n", false},
      {"too narrow", "100\n50\n159\n960\n0\n", false},
      {"too low", "100\n50\n1280\n119\n0\n", false},
      {"too wide", "100\n50\n16385\n960\n0\n", false},
      {"negative size", "100\n50\n-1280\n960\n0\n", false},
      {"maximised is neither 0 nor 1", "100\n50\n1280\n960\n2\n", false},
      {"far away", "99999999\n50\n1280\n960\n0\n", false},
      {"beyond any integer", "100\n99999999999999999999999\n1280\n960\n0\n", false},
      {"a very long line", std::string(200, '1') + "\n50\n1280\n960\n0\n", false},
  };
  for (const PlaceFileCase& c : cases) {
    WritePlaceFile(c.content);
    plat::WindowPlace place;
    place.x = 7;  // a place that is not used stays as it was
    EXPECT_EQ(plat::ReadWindowPlace(files, place), c.usable) << c.name;
    if (!c.usable) {
      EXPECT_EQ(place.x, 7) << c.name;
    }
  }
  fs::remove(root + "/Data/Window.txt");
  plat::WindowPlace place;
  EXPECT_FALSE(plat::ReadWindowPlace(files, place)) << "no file";
}

TEST_F(WindowPlaceTest, AWrittenPlaceReadsBackAsItWas) {
  const plat::WindowPlace written{-300, 25, 1500, 1000, true};
  ASSERT_TRUE(plat::WriteWindowPlace(files, written));
  EXPECT_EQ(ReadPlaceFile(), "-300\n25\n1500\n1000\n1\n");
  plat::WindowPlace read;
  ASSERT_TRUE(plat::ReadWindowPlace(files, read));
  EXPECT_EQ(read.x, written.x);
  EXPECT_EQ(read.y, written.y);
  EXPECT_EQ(read.width, written.width);
  EXPECT_EQ(read.height, written.height);
  EXPECT_EQ(read.maximised, written.maximised);
}

struct DesktopPlaceCase {
  const char* name;
  plat::WindowPlace place;
  bool reachable;
};

TEST(WindowPlaceOnDesktopsTest, AWindowIsUsedWhereThePlayerCanReachItsTopEdge) {
  // Two displays side by side, the second one lower and smaller.
  const std::vector<SDL_Rect> desktops = {{0, 0, 1920, 1050}, {1920, 200, 1280, 1024}};
  const DesktopPlaceCase cases[] = {
      {"inside", {100, 100, 1280, 960, false}, true},
      {"hanging off the bottom", {100, 900, 1280, 960, false}, true},
      {"mostly off the left", {-1200, 100, 1280, 960, false}, true},
      {"on the second display", {2000, 300, 800, 600, false}, true},
      {"only a sliver on the left", {-1250, 100, 1280, 960, false}, false},
      {"above the top", {100, -20, 1280, 960, false}, false},
      {"below the bottom", {100, 1040, 1280, 960, false}, false},
      {"right of the first display above the second", {1950, 50, 800, 600, false}, false},
      {"far to the right", {5000, 100, 800, 600, false}, false},
  };
  for (const DesktopPlaceCase& c : cases) {
    EXPECT_EQ(plat::LiesOnADesktop(c.place, {}, desktops), c.reachable) << c.name;
  }
  EXPECT_FALSE(plat::LiesOnADesktop({0, 0, 640, 480, false}, {}, {})) << "no display at all";
}

// --- Icon ------------------------------------------------------------------------------

// A PNG of the given side: opaque red with a transparent top-left pixel.
void WritePng(const std::string& path, int side) {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  SDL_FillRect(picture, nullptr, 0xFFFF0000u);
  SDL_Rect corner{0, 0, 1, 1};
  SDL_FillRect(picture, &corner, 0x00000000u);
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_EQ(IMG_SavePNG(picture, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(picture);
}

class WindowIconTest : public WindowPlaceTest {};

TEST_F(WindowIconTest, TheLargestIconUpTo256PixelsIsChosen) {
  EXPECT_EQ(plat::ChooseIconPicture(files), "") << "no icons";
  for (int side : {16, 48, 512})
    WritePng(root + "/Images/Icons/" + std::to_string(side) + ".png", side);
  EXPECT_EQ(plat::ChooseIconPicture(files), "Images\\Icons\\48.png");
  WritePng(root + "/Images/Icons/256.png", 256);
  EXPECT_EQ(plat::ChooseIconPicture(files), "Images\\Icons\\256.png");
}

TEST_F(WindowIconTest, AnIconKeepsItsTransparency) {
  WritePng(root + "/Images/Icons/32.png", 32);
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(plat::DecodePngWithAlpha(root + "/Images/Icons/32.png", 256, width, height, pixels));
  ASSERT_EQ(width, 32);
  ASSERT_EQ(height, 32);
  EXPECT_EQ(pixels[0] >> 24, 0u) << "the transparent corner";
  EXPECT_EQ(pixels[1], 0xFFFF0000u);
  EXPECT_EQ(pixels[32 * 32 - 1], 0xFFFF0000u);
}

TEST_F(WindowIconTest, DamagedOrOversizedIconsAreRefused) {
  const std::string big = root + "/Images/Icons/512.png";
  WritePng(big, 512);
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  EXPECT_FALSE(plat::DecodePngWithAlpha(big, 256, width, height, pixels)) << "larger than asked";
  const std::string damaged = root + "/Images/Icons/64.png";
  std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
  EXPECT_FALSE(plat::DecodePngWithAlpha(damaged, 256, width, height, pixels));
  EXPECT_FALSE(
      plat::DecodePngWithAlpha(root + "/Images/Icons/none.png", 256, width, height, pixels));
}

// --- The window on SDL's dummy video driver (a 1024 x 768 desktop) ---------------------

class SdlWindowTest : public WindowPlaceTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform = plat::SdlPlatform::Create(root);
    ASSERT_NE(platform, nullptr);
  }

  void Pump() {
    plat::Message m;
    while (platform->GetMessage(m)) {
    }
  }

  // The display set up as the game does it in a window, the frame filled by `paint`.
  template <typename Paint>
  void ShowFrame(Paint paint) {
    if (primary == nullptr) {
      platform->ShowGameWindow();
      ASSERT_GE(platform->OpenDisplay(), 0);
      ASSERT_GE(platform->SetCooperativeLevel(false), 0);
      ASSERT_GE(platform->CreatePrimarySurface(false, primary), 0);
      ASSERT_GE(platform->CreateBackBuffer(640, 480, back), 0);
    }
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) back->SetPixel(x, y, paint(x, y));
    }
    int ox = 0, oy = 0;
    platform->ClientOrigin(ox, oy);
    const plat::Rect client = platform->ClientRect();
    ASSERT_EQ(primary->Blt(plat::Rect{ox, oy, ox + 640, oy + 480}, *back, &client), plat::DD_OK);
    Pump();
  }

  uint32_t ShownPixel(int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
    EXPECT_NE(shown, nullptr);
    if (shown == nullptr) return 0;
    uint32_t pixel = 0;
    const auto* at = static_cast<const uint8_t*>(shown->pixels) +
                     static_cast<size_t>(y) * shown->pitch +
                     static_cast<size_t>(x) * shown->format->BytesPerPixel;
    SDL_ConvertPixels(1, 1, shown->format->format, at, shown->pitch, SDL_PIXELFORMAT_RGB888, &pixel,
                      4);
    return pixel & 0xFFFFFF;
  }

  void MarkShownPixel(int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
    ASSERT_NE(shown, nullptr);
    SDL_Rect mark{x, y, 1, 1};
    SDL_FillRect(shown, &mark, SDL_MapRGB(shown->format, 1, 2, 3));
  }

  // A window smaller than the picture, as on a display too small to hold it.
  void ShrinkBelowThePicture(int width, int height) {
    SDL_SetWindowMinimumSize(platform->Window(), width, height);
    SDL_SetWindowSize(platform->Window(), width, height);
  }

  SDL_Rect WindowRect() {
    SDL_Rect r;
    SDL_GetWindowPosition(platform->Window(), &r.x, &r.y);
    SDL_GetWindowSize(platform->Window(), &r.w, &r.h);
    return r;
  }

  std::unique_ptr<plat::SdlPlatform> platform;
  plat::Surface* primary = nullptr;
  plat::Surface* back = nullptr;
};

// A checker of one-pixel squares in four colours: every frame pixel differs from its
// neighbours.
uint32_t Checker(int x, int y) {
  static const uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  return colours[(x & 1) + 2 * (y & 1)];
}

TEST_F(SdlWindowTest, AtTwiceTheFrameEachPixelBecomesATwoByTwoSquare) {
  platform->CreateGameWindow(true);
  SDL_SetWindowSize(platform->Window(), 1280, 960);
  Pump();
  ShowFrame(Checker);
  for (int fy : {0, 1, 240, 479}) {
    for (int fx : {0, 1, 333, 639}) {
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ShownPixel(2 * fx + k % 2, 2 * fy + k / 2), Checker(fx, fy)) << fx << "," << fy;
      }
    }
  }
}

// Smaller than the frame: the window still shows all of it, each pixel a mix of the frame
// pixels around its place.
TEST_F(SdlWindowTest, ASmallWindowShowsTheWholeFrameBlended) {
  platform->CreateGameWindow(true);
  ShrinkBelowThePicture(320, 240);
  Pump();
  ShowFrame([](int x, int y) -> uint32_t {
    if (y < 240) return x < 320 ? 0xFF0000 : 0x00FF00;
    return x < 320 ? 0x0000FF : 0xFFFFFF;
  });
  EXPECT_EQ(ShownPixel(0, 0), 0xFF0000u);
  EXPECT_EQ(ShownPixel(319, 0), 0x00FF00u);
  EXPECT_EQ(ShownPixel(0, 239), 0x0000FFu);
  EXPECT_EQ(ShownPixel(319, 239), 0xFFFFFFu);
  EXPECT_EQ(ShownPixel(100, 60), 0xFF0000u);
  EXPECT_EQ(ShownPixel(220, 180), 0xFFFFFFu);
}

// A frame that darkens to the right in red and downwards in blue, blended into a window of
// a size in between: each colour still grows steadily in its direction, from none to full,
// and no channel leaks into another.
TEST_F(SdlWindowTest, ABlendedWindowKeepsAGradientInOrder) {
  platform->CreateGameWindow(true);
  SDL_SetWindowSize(platform->Window(), 1500, 1000);
  Pump();
  ShowFrame([](int x, int y) -> uint32_t {
    return (static_cast<uint32_t>(x * 255 / 639) << 16) | static_cast<uint32_t>(y * 255 / 479);
  });
  const SDL_Rect area = plat::LayOutFrame(1500, 1000).area;
  ASSERT_EQ(plat::LayOutFrame(1500, 1000).sharpScale, 0);
  uint32_t previous = 0;
  for (int x = area.x; x < area.x + area.w; ++x) {
    const uint32_t pixel = ShownPixel(x, area.y + 500);
    ASSERT_EQ(pixel & 0x00FF00, 0u) << x;
    ASSERT_GE(pixel >> 16, previous >> 16) << x;
    previous = pixel;
  }
  EXPECT_EQ(ShownPixel(area.x, area.y + 500) >> 16, 0u);
  EXPECT_EQ(ShownPixel(area.x + area.w - 1, area.y + 500) >> 16, 255u);
  previous = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const uint32_t pixel = ShownPixel(area.x + 700, y);
    ASSERT_GE(pixel & 0xFF, previous & 0xFF) << y;
    previous = pixel;
  }
  EXPECT_EQ(ShownPixel(area.x + 700, area.y) & 0xFF, 0u);
  EXPECT_EQ(ShownPixel(area.x + 700, area.y + area.h - 1) & 0xFF, 255u);
}

// After the whole frame was shown once, a change in a few rows sends only the window rows
// those frame rows reach, sharp or blended: a mark far from them stays.
TEST_F(SdlWindowTest, AChangeOfAFewRowsRedrawsOnlyTheirWindowRows) {
  platform->CreateGameWindow(true);
  for (const SDL_Point size : {SDL_Point{1280, 960}, SDL_Point{1500, 1000}, SDL_Point{500, 400}}) {
    if (size.x < 640) {
      ShrinkBelowThePicture(size.x, size.y);
    } else {
      SDL_SetWindowSize(platform->Window(), size.x, size.y);
    }
    Pump();
    ShowFrame([](int, int) -> uint32_t { return 0x404040; });
    const plat::FrameLayout layout = plat::LayOutFrame(size.x, size.y);
    const SDL_Rect& area = layout.area;
    MarkShownPixel(area.x + 10, area.y + 5);  // near the top
    ShowFrame([](int, int y) -> uint32_t { return y >= 400 ? 0xFF0000 : 0x404040; });
    EXPECT_EQ(ShownPixel(area.x + 10, area.y + 5), 0x010203u) << size.x << ": the top was sent";
    EXPECT_EQ(ShownPixel(area.x + 10, area.y + area.h - 1), 0xFF0000u)
        << size.x << ": the bottom rows were not";
  }
}

TEST_F(SdlWindowTest, ANewWindowIsResizableAndCentredAtTheDefaultSize) {
  platform->CreateGameWindow(true);
  const Uint32 flags = SDL_GetWindowFlags(platform->Window());
  EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
  const SDL_Rect r = WindowRect();
  EXPECT_EQ(r.w, 640);  // a 1024 x 768 desktop fits the frame once
  EXPECT_EQ(r.h, 480);
  EXPECT_EQ(r.x, (1024 - 640) / 2);
  EXPECT_EQ(r.y, (768 - 480) / 2);
}

TEST_F(SdlWindowTest, TheWindowOpensWhereItWasClosed) {
  platform->CreateGameWindow(true);
  SDL_SetWindowSize(platform->Window(), 900, 700);
  SDL_SetWindowPosition(platform->Window(), 40, 30);
  Pump();
  EXPECT_TRUE(platform->KeepWindowPlace());
  platform->DestroyGameWindow();
  EXPECT_EQ(ReadPlaceFile(), "40\n30\n900\n700\n0\n");
  platform->CreateGameWindow(true);
  const SDL_Rect r = WindowRect();
  EXPECT_EQ(r.x, 40);
  EXPECT_EQ(r.y, 30);
  EXPECT_EQ(r.w, 900);
  EXPECT_EQ(r.h, 700);
}

struct RememberedPlace {
  const char* name;
  const char* content;
  SDL_Rect opened;  // on the 1024 x 768 desktop
};

// A remembered place opens fitted to the desktop, wholly on it and never smaller than the
// picture, and is saved back as it opened.
TEST_F(SdlWindowTest, ARememberedPlaceOpensFittedToTheDesktop) {
  const RememberedPlace cases[] = {
      {"too large", "0\n0\n3840\n2160\n0\n", {0, 0, 1024, 768}},
      {"largest", "0\n0\n16384\n16384\n0\n", {0, 0, 1024, 768}},
      {"too wide", "100\n200\n16384\n120\n0\n", {0, 200, 1024, 480}},
      {"too tall", "100\n200\n160\n16384\n0\n", {100, 0, 640, 768}},
      {"partly off the desktop", "900\n600\n900\n700\n0\n", {124, 68, 900, 700}},
      {"smaller than the picture", "40\n30\n301\n203\n0\n", {40, 30, 640, 480}},
      {"normal", "40\n30\n900\n700\n0\n", {40, 30, 900, 700}},
  };
  for (const RememberedPlace& c : cases) {
    WritePlaceFile(c.content);
    platform->CreateGameWindow(true);
    const SDL_Rect r = WindowRect();
    EXPECT_EQ(r.x, c.opened.x) << c.name;
    EXPECT_EQ(r.y, c.opened.y) << c.name;
    EXPECT_EQ(r.w, c.opened.w) << c.name;
    EXPECT_EQ(r.h, c.opened.h) << c.name;
    EXPECT_TRUE(platform->KeepWindowPlace()) << c.name;
    platform->DestroyGameWindow();
    char saved[96];
    std::snprintf(saved, sizeof saved, "%d\n%d\n%d\n%d\n0\n", c.opened.x, c.opened.y, c.opened.w,
                  c.opened.h);
    EXPECT_EQ(ReadPlaceFile(), saved) << c.name;
  }
}

// The player can make the window no smaller than the picture; full screen keeps the
// desktop's size.
TEST_F(SdlWindowTest, TheWindowIsNeverMadeSmallerThanThePicture) {
  platform->CreateGameWindow(true);
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(platform->Window(), &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  SDL_SetWindowSize(platform->Window(), 301, 203);
  Pump();
  const SDL_Rect r = WindowRect();
  EXPECT_EQ(r.w, 640);
  EXPECT_EQ(r.h, 480);
  EXPECT_TRUE(platform->KeepWindowPlace());
  platform->DestroyGameWindow();
  EXPECT_EQ(ReadPlaceFile(), "192\n144\n640\n480\n0\n");
  platform->CreateGameWindow(false);
  SDL_GetWindowSize(platform->Window(), &width, &height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
}

// The game takes no messages while it switches the display form, so presses made meanwhile
// wait for it; an Alt+Enter among them is dropped (it would only switch again), other keys
// pass, and the next Alt+Enter switches as usual.
TEST_F(SdlWindowTest, AltEnterPressedDuringASwitchIsDropped) {
  auto pushKey = [](SDL_Keycode key, SDL_Scancode scancode, Uint16 mod) {
    SDL_Event press = sdl_events::KeyEvent(SDL_KEYDOWN, key, scancode, mod);
    ASSERT_EQ(SDL_PushEvent(&press), 1);
  };
  auto countKeys = [this](int& switches, int& others) {
    switches = others = 0;
    plat::Message m;
    while (platform->GetMessage(m)) {
      if (m.message == plat::WM_SYSKEYDOWN && plat::VirtualKey(m.wParam) == plat::VK_RETURN) {
        ++switches;
      } else if (m.message == plat::WM_KEYDOWN) {
        ++others;
      }
    }
  };
  platform->CreateGameWindow(true);
  Pump();
  platform->DestroyGameWindow();
  pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  pushKey(SDLK_a, SDL_SCANCODE_A, 0);
  platform->CreateGameWindow(false);
  pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT);
  int switches = 0, others = 0;
  countKeys(switches, others);
  EXPECT_EQ(switches, 0) << "pressed during the switch";
  EXPECT_EQ(others, 1);
  pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  countKeys(switches, others);
  EXPECT_EQ(switches, 1) << "pressed after it";
}

struct UnusablePlace {
  const char* name;
  const char* content;
};

TEST_F(SdlWindowTest, ADamagedOrUnreachablePlaceOpensTheDefaultWindowCentred) {
  const UnusablePlace cases[] = {
      {"damaged", "40\n30\nwide\n700\n0\n"},
      {"off the desktop", "3000\n30\n900\n700\n0\n"},
      {"above it", "40\n-400\n900\n700\n0\n"},
  };
  for (const UnusablePlace& c : cases) {
    WritePlaceFile(c.content);
    platform->CreateGameWindow(true);
    const SDL_Rect r = WindowRect();
    EXPECT_EQ(r.w, 640) << c.name;
    EXPECT_EQ(r.h, 480) << c.name;
    EXPECT_EQ(r.x, (1024 - 640) / 2) << c.name;
    EXPECT_EQ(r.y, (768 - 480) / 2) << c.name;
    EXPECT_EQ(SDL_GetWindowFlags(platform->Window()) & SDL_WINDOW_MAXIMIZED, 0u) << c.name;
    platform->DestroyGameWindow();
  }
}

// Full screen has no place of its own: the window's is kept for when the player returns.
TEST_F(SdlWindowTest, FullScreenLeavesTheRememberedPlaceAlone) {
  WritePlaceFile("40\n30\n900\n700\n0\n");
  platform->CreateGameWindow(false);
  Pump();
  EXPECT_TRUE(platform->KeepWindowPlace());
  platform->DestroyGameWindow();
  EXPECT_EQ(ReadPlaceFile(), "40\n30\n900\n700\n0\n");
}

}  // namespace
}  // namespace quellmar
