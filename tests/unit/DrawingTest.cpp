/*
 * Checks the pixel work behind drawing: scaling colours down, dimming the back buffer, and copying
 * pictures with or without their zero pixels. The tests open a display, put pixels into the back
 * buffer directly or through DrawImage, and read them back. A picture is first written as a BMP
 * under the file name of its ImageId and then loaded once the display is open. Tests that cover
 * both display forms shut one down before opening the other.
 */
#include <gtest/gtest.h>

#include "display/ImageTable.h"
#include "support/BmpFile.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class DrawingTest : public GameFixture {
 protected:
  void SetUpDisplayForm(bool windowed) {
    OpenDisplay(windowed);
    ASSERT_TRUE(s.DisplayReady);
    ASSERT_NE(game->Back(), nullptr);
  }
};

TEST_F(DrawingTest, ScalingKeepsFiveEighthsOfEachChannelRoundedDown) {
  // 160 / 256 is five eighths, applied to each channel by itself: 31 * 160 >> 8 is 19 and 63 * 160
  // >> 8 is 39.
  EXPECT_EQ(Game::ScalePixel565(0xFFFF, 160), (19 << 11) | (39 << 5) | 19);
  EXPECT_EQ(Game::ScalePixel32(0xFFFFFFFF, 160), 0x009F9F9Fu) << "the top byte is cleared";
  EXPECT_EQ(Game::ScalePixel32(0x009F9F9F, 160), 0x00636363u) << "159 becomes 99";
  EXPECT_EQ(Game::ScalePixel32(0x00102030, 0), 0u);
  EXPECT_EQ(Game::ScalePixel565(0x0001, 255), 0) << "1 x 255 >> 8 is 0";
}

TEST_F(DrawingTest, DimmingTwiceDarkensTwiceInBothLayouts) {
  for (bool windowed : {true, false}) {
    SetUpDisplayForm(windowed);
    plat::Surface& back = *game->Back();
    uint32_t white = plat::PackPixel(back.BitsPerPixel(), 255, 255, 255);
    back.SetPixel(10, 20, white);
    // In the windowed form the last pixel also starts with its top byte filled, to show that
    // dimming clears it.
    back.SetPixel(639, 479, white | (windowed ? 0xFF000000u : 0u));
    game->DimBackBuffer();
    uint32_t once = back.BitsPerPixel() == 16 ? uint32_t((19 << 11) | (39 << 5) | 19) : 0x9F9F9Fu;
    EXPECT_EQ(back.Pixel(10, 20), once) << "windowed " << windowed;
    EXPECT_EQ(back.Pixel(639, 479), once);
    game->DimBackBuffer();
    // The second pass works on values already rounded down: 19 * 160 >> 8 is 11 and 39 * 160 >> 8
    // is 24.
    uint32_t twice = back.BitsPerPixel() == 16 ? uint32_t((11 << 11) | (24 << 5) | 11) : 0x636363u;
    EXPECT_EQ(back.Pixel(10, 20), twice);
    game->Shutdown();
  }
}

TEST_F(DrawingTest, AFailedLockWhileDimmingEndsTheProgramWithItsLogLine) {
  SetUpDisplayForm(true);
  game->Back()->FailLocks(plat::DDERR_SURFACELOST);
  game->DimBackBuffer();
  EXPECT_TRUE(s.QuitRequested);
  // The number is DDERR_SURFACELOST, 0x887601C2, written as a signed decimal.
  EXPECT_EQ(ReadFile("Debug.txt"), "-2005532222: GetAttachedSurface FAILED");
}

TEST_F(DrawingTest, DrawImageCopiesWholeRectanglesOnlyAndKeysOnlyWithOne) {
  // ImageId 33 is a BMP: black, raw 1 (the darkest blue) and red in its first row.
  WriteFile(kImageTable[33], MakeBmp(4, 2, [](int x, int) -> uint32_t {
              return x == 0 ? 0x000000 : x == 1 ? 0x000001 : 0xFF0000;
            }));
  SetUpDisplayForm(true);
  game->LoadImageById(33);
  ASSERT_NE(game->Image(33), nullptr);
  plat::Surface& back = *game->Back();
  const uint32_t ground = 0x123456;
  // Only a keyed value of exactly 1 skips raw 0. A copy that does not fit is dropped whole, not
  // clipped: from x = 637 four pixels would end at 641, past the 640 of the frame.
  struct Case {
    int keyed;
    plat::Rect source;
    int x;
    bool drawn;
  } cases[] = {
      {1, {0, 0, 4, 2}, 100, true},  {2, {0, 0, 4, 2}, 100, true},   // 2 draws opaquely
      {0, {0, 0, 4, 2}, 100, true},  {1, {0, 0, 5, 2}, 100, false},  // one pixel too wide
      {1, {0, 0, 4, 2}, 637, false}, {1, {0, 0, 4, 2}, -1, false},   // beyond the frame
  };
  for (const Case& c : cases) {
    for (int x = 0; x < 640; ++x) back.SetPixel(x, 100, ground);
    game->DrawImage(c.x, 100, 33, c.keyed, c.source);
    // For x = -1 the check starts at column 0, the first pixel that exists.
    int x0 = c.x < 0 ? 0 : c.x;
    if (!c.drawn) {
      for (int x = x0; x < x0 + 3 && x < 640; ++x) EXPECT_EQ(back.Pixel(x, 100), ground);
      continue;
    }
    EXPECT_EQ(back.Pixel(c.x, 100), c.keyed == 1 ? ground : 0u) << "keyed " << c.keyed;
    EXPECT_EQ(back.Pixel(c.x + 1, 100), 1u) << "raw 1 is not the key";
    EXPECT_EQ(back.Pixel(c.x + 2, 100), 0x00FF0000u);
  }
}

// The keyed copy tests whole pixels: a pixel with any bit set is drawn, however its bytes
// fall, in both layouts, for any width and any starting column.
TEST_F(DrawingTest, AKeyedCopySkipsExactlyThePixelsOfRawValueZero) {
  // Black, a green whose low byte is zero in both layouts, the darkest blue, red, white.
  const uint32_t colours[] = {0x000000, 0x002000, 0x000008, 0xFF0000, 0xFFFFFF, 0x000000};
  // 7x and x leave the same remainder by 6, so the colours follow in order, and x / 5 skips one
  // every five pixels: x = 4 gives index 4, x = 5 gives 0.
  WriteFile(kImageTable[33],
            MakeBmp(37, 1, [&](int x, int) -> uint32_t { return colours[(x * 7 + x / 5) % 6]; }));
  for (bool windowed : {true, false}) {
    SetUpDisplayForm(windowed);
    game->LoadImageById(33);
    const plat::Surface& image = *game->Image(33);
    plat::Surface& back = *game->Back();
    const uint32_t ground = plat::PackPixel(back.BitsPerPixel(), 0x12, 0x34, 0x56);
    for (int x0 = 0; x0 < 4; ++x0) {
      for (int x = 0; x < 640; ++x) back.SetPixel(x, 200, ground);
      game->DrawImage(x0, 200, 33, 1, plat::Rect{0, 0, 37, 1});
      for (int x = 0; x < 37; ++x) {
        // The expected value comes from the loaded image, not from the colours above, so the
        // loader's conversion to the display's layout does not matter here.
        const uint32_t source = image.Pixel(x, 0);
        EXPECT_EQ(back.Pixel(x0 + x, 200), source != 0 ? source : ground)
            << "windowed " << windowed << ", from " << x0 << ", pixel " << x;
      }
      EXPECT_EQ(back.Pixel(x0 + 37, 200), ground) << "nothing past the picture";
    }
    game->Shutdown();
  }
}

}  // namespace
}  // namespace quellmar
