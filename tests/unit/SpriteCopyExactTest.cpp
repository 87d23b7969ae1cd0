// The sprite copy's loops against a plain pixel-by-pixel reference: seeded random sheets,
// screens and board pictures, every kind of copy (blank test or none, alpha as weight, each
// backdrop, kept in FrameCopy or not, repeated column, clipped at every edge), in both pixel
// layouts. The loops take shortcuts; the frame must still be the same to the last bit.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "blend/SpriteCopy.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kSheetWidth = 64, kSheetHeight = 48;

class SpriteCopyExactTest : public GameFixture {
 protected:
  std::mt19937 random{20261218u};

  int Below(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }

  // Random colours with the unused top byte set, and alpha values that favour the blank and
  // the reference value, so that every branch of the loops is taken often.
  void MakeSheet(BlendSheet& sheet, int blank, int reference) {
    sheet.Width = sheet.AlphaWidth = kSheetWidth;
    sheet.Height = sheet.AlphaHeight = kSheetHeight;
    sheet.Colour.resize(static_cast<size_t>(kSheetWidth) * kSheetHeight);
    sheet.Alpha.resize(sheet.Colour.size());
    for (uint32_t& c : sheet.Colour) c = random();
    for (uint8_t& a : sheet.Alpha) {
      const int pick = Below(4);
      a = static_cast<uint8_t>(pick == 0 ? blank : pick == 1 ? reference : Below(256));
    }
  }

  uint32_t RandomPixel(int bits) { return bits == 16 ? random() & 0xFFFFu : random() & 0xFFFFFFu; }

  void FillAll(int bits) {
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) game->Back()->SetPixel(x, y, RandomPixel(bits));
    }
    for (uint32_t& p : s.BoardBackdrop) p = RandomPixel(bits);
    for (uint32_t& p : s.FrameCopy) p = RandomPixel(bits);
  }

  // The copy as its rules state it, one pixel at a time, on copies of the screen and of
  // FrameCopy.
  void DrawReference(const SpriteCopy& copy, std::vector<uint32_t>& screen,
                     std::vector<uint32_t>& frameCopy) {
    const BlendSheet& sheet = *copy.sheet;
    for (int i = 0; i < copy.width; ++i) {
      for (int j = 0; j < copy.height; ++j) {
        const int x = copy.screenX + i, y = copy.screenY + j;
        const int cx = copy.repeatColumn ? copy.colourX : copy.colourX + i;
        const int ax = copy.repeatColumn ? copy.alphaX : copy.alphaX + i;
        const int cy = copy.colourY + j, ay = copy.alphaY + j;
        if (x < 0 || x >= kFrameWidth || y < 0 || y >= kFrameHeight || y >= copy.screenBottom ||
            cx < 0 || cx >= sheet.Width || ax < 0 || ax >= sheet.AlphaWidth || cy < 0 ||
            cy >= sheet.Height || ay < 0 || ay >= sheet.AlphaHeight) {
          continue;
        }
        const int alpha = sheet.Alpha[static_cast<size_t>(ax) * sheet.AlphaHeight + ay];
        if (alpha == copy.skipAlpha) continue;
        const size_t plane = static_cast<size_t>(x) * kFrameHeight + y;
        const size_t pixel = static_cast<size_t>(y) * kFrameWidth + x;
        const uint32_t under = copy.backdrop == BackdropSource::BoardBackdrop
                                   ? s.BoardBackdrop[plane]
                               : copy.backdrop == BackdropSource::FrameCopy ? frameCopy[plane]
                                                                            : screen[pixel];
        const int weight = copy.alphaIsWeight ? alpha : copy.reference - alpha;
        const uint32_t result =
            game->Blend(under, sheet.Colour[static_cast<size_t>(cx) * sheet.Height + cy], weight);
        screen[pixel] = result;
        if (copy.keepInFrameCopy) frameCopy[plane] = result;
      }
    }
  }

  std::vector<uint32_t> ScreenPixels() {
    std::vector<uint32_t> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x)
        pixels[static_cast<size_t>(y) * kFrameWidth + x] = game->Back()->Pixel(x, y);
    }
    return pixels;
  }
};

TEST_F(SpriteCopyExactTest, LoopsGiveTheReferenceFrameInBothLayouts) {
  const BackdropSource backdrops[] = {BackdropSource::Screen, BackdropSource::BoardBackdrop,
                                      BackdropSource::FrameCopy};
  for (bool windowed : {true, false}) {
    OpenDisplay(windowed);
    ASSERT_NE(game->Back(), nullptr);
    const int bits = s.BitsPerPixel;
    FillAll(bits);
    for (int round = 0; round < 400; ++round) {
      const int blank = Below(256), reference = Below(300);
      BlendSheet& sheet = s.Sheets[1];
      MakeSheet(sheet, blank, reference);
      SpriteCopy copy{.sheet = &sheet,
                      .colourX = Below(kSheetWidth + 8) - 4,
                      .colourY = Below(kSheetHeight + 8) - 4,
                      .alphaX = Below(kSheetWidth + 8) - 4,
                      .alphaY = Below(kSheetHeight + 8) - 4,
                      .width = 1 + Below(40),
                      .height = 1 + Below(40),
                      .screenX = Below(kFrameWidth + 60) - 30,
                      .screenY = Below(kFrameHeight + 60) - 30,
                      .skipAlpha = Below(5) == 0 ? kNoSkip : blank,
                      .reference = reference,
                      .alphaIsWeight = Below(4) == 0,
                      .repeatColumn = Below(4) == 0,
                      .backdrop = backdrops[Below(3)],
                      .keepInFrameCopy = Below(2) == 0,
                      .screenBottom = Below(3) == 0 ? Below(kFrameHeight) : kFrameHeight};
      std::vector<uint32_t> screen = ScreenPixels();
      std::vector<uint32_t> frameCopy = s.FrameCopy;
      DrawReference(copy, screen, frameCopy);
      {
        LockedBackBuffer locked(*game);
        ASSERT_TRUE(locked.Ready());
        locked.Draw(copy);
      }
      ASSERT_EQ(ScreenPixels(), screen) << bits << " bits, round " << round;
      ASSERT_EQ(s.FrameCopy, frameCopy) << bits << " bits, round " << round;
    }
  }
}

}  // namespace
}  // namespace quellmar
