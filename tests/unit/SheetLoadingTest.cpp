// The loading turns the pictures into the planes of the blended drawing: every picture is
// written with a pattern that encodes its id and each pixel's position, and each plane must
// hold exactly its picture's pixels, column by column.
#include <gtest/gtest.h>

#include <string>

#include "display/ImageTable.h"
#include "support/BmpFile.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The ids and sizes used here keep the sum below 2^24, so the mask changes nothing. 1031 and 17
// share no factor, so two pixels of one picture could match only 1031 rows apart, more than these
// pictures have. Id 17 at (1, 0) gives 1031 + 134623 = 0x211E6.
uint32_t Pattern(int id, int x, int y) {
  return static_cast<uint32_t>(x * 1031 + y * 17 + id * 7919) & 0xFFFFFFu;
}

class SheetLoadingTest : public GameFixture {
 protected:
  // The small grey pictures give the loader a file for the table entries that a test does not
  // overwrite.
  SheetLoadingTest() {
    const std::string small = MakeBmp(4, 4, [](int, int) -> uint32_t { return 0x303030u; });
    for (int id = 0; id < kImageCount; ++id) WriteFile(kImageTable[id], small);
    OpenDisplay(true);
    s.ScreenId = MainMenu;
  }
  void WritePattern(const char* path, int id, int width, int height) {
    WriteFile(path, MakeBmp(width, height, [id](int x, int y) { return Pattern(id, x, y); }));
  }
  // The first position where the backdrop's board square differs from the picture, or "".
  std::string BackdropMismatch(int id) {
    for (int x = 0; x < 420; ++x) {
      for (int y = 0; y < 420; ++y) {
        // The backdrop is stored by columns of kFrameHeight pixels and the board square starts at
        // (190, 30), so picture pixel (0, 0) is at 190 * kFrameHeight + 30. The top byte is left
        // out of the comparison.
        if ((s.BoardBackdrop[static_cast<size_t>(x + 190) * kFrameHeight + y + 30] & 0xFFFFFFu) !=
            Pattern(id, x, y)) {
          return std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    return "";
  }
};

TEST_F(SheetLoadingTest, EverySheetHoldsItsPictureAndItsMaskColumnByColumn) {
  // A maskId of -1 marks a sheet without a mask. The masks of sheets 1, 7 and 16 are smaller than
  // their colour pictures, so the two planes need their own sizes.
  struct Step {
    int sheet, colourId, width, height, maskId, maskWidth, maskHeight;
  } steps[] = {
      {1, 17, 210, 240, 18, 210, 30},  {2, 23, 256, 132, 24, 256, 132},
      {4, 31, 310, 310, 32, 310, 310}, {5, 35, 220, 26, 36, 220, 26},
      {6, 41, 200, 235, 42, 200, 235}, {7, 43, 600, 240, 44, 300, 30},
      {10, 9, 640, 480, -1, 0, 0},     {11, 51, 1, 60, 52, 1, 60},
      {12, 53, 330, 30, 54, 330, 30},  {14, 58, 200, 60, 59, 200, 60},
      {16, 0, 600, 210, 60, 600, 30},
  };
  for (const Step& step : steps) {
    WritePattern(kImageTable[step.colourId], step.colourId, step.width, step.height);
    if (step.maskId >= 0)
      WritePattern(kImageTable[step.maskId], step.maskId, step.maskWidth, step.maskHeight);
  }
  WritePattern(kImageTable[7], 7, 420, 420);
  game->LoadAllImages();
  ASSERT_FALSE(s.QuitRequested);

  for (const Step& step : steps) {
    const BlendSheet& sheet = s.Sheets[step.sheet];
    // Fatal checks, because the loops below index the plane by the expected size and could read
    // past the end of a smaller one.
    ASSERT_EQ(sheet.Width, step.width) << "sheet " << step.sheet;
    ASSERT_EQ(sheet.Height, step.height) << "sheet " << step.sheet;
    std::string mismatch;
    for (int x = 0; x < step.width && mismatch.empty(); ++x) {
      for (int y = 0; y < step.height && mismatch.empty(); ++y) {
        // Columns lie one after another: in sheet 1, 240 high, pixel (2, 5) is at 2 * 240 + 5 =
        // 485.
        if ((sheet.Colour[static_cast<size_t>(x) * step.height + y] & 0xFFFFFFu) !=
            Pattern(step.colourId, x, y)) {
          mismatch = std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    EXPECT_EQ(mismatch, "") << "colour of sheet " << step.sheet;
    EXPECT_EQ(game->Image(step.colourId) == nullptr, step.sheet != 10)
        << "only the frame's picture stays besides the sheet";
    if (step.maskId < 0) continue;
    ASSERT_EQ(sheet.AlphaWidth, step.maskWidth) << "sheet " << step.sheet;
    ASSERT_EQ(sheet.AlphaHeight, step.maskHeight) << "sheet " << step.sheet;
    mismatch.clear();
    for (int x = 0; x < step.maskWidth && mismatch.empty(); ++x) {
      for (int y = 0; y < step.maskHeight && mismatch.empty(); ++y) {
        // A mask value is the low byte of the picture's pixel: id 18 at (1, 2) gives 0x230F7, so
        // alpha 0xF7.
        if (sheet.Alpha[static_cast<size_t>(x) * step.maskHeight + y] !=
            (Pattern(step.maskId, x, y) & 0xFFu)) {
          mismatch = std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    EXPECT_EQ(mismatch, "") << "mask of sheet " << step.sheet;
    EXPECT_EQ(game->Image(step.maskId), nullptr);
  }
  EXPECT_EQ(BackdropMismatch(7), "") << "the board square of the backdrop";
  EXPECT_NE(game->Image(7), nullptr);
}

TEST_F(SheetLoadingTest, EachLevelBackgroundReplacesTheBoardSquareOfTheBackdrop) {
  // The backgrounds are written after this call, so their patterns can reach the backdrop only
  // through LoadLevelBackground.
  game->LoadAllImages();
  for (int number : {2, 5, 1}) {
    char path[64];
    std::snprintf(path, sizeof path, "Images\\Backgrounds\\%d.jpg", number);
    // Ids 202, 205 and 201 give different patterns, so a square left over from the number before
    // would show as a mismatch.
    WritePattern(path, 200 + number, 420, 420);
  }
  for (int number : {2, 5, 1}) {
    game->LoadLevelBackground(number);
    EXPECT_EQ(s.CurrentBackground, number);
    EXPECT_EQ(BackdropMismatch(200 + number), "") << "background " << number;
  }
}

}  // namespace
}  // namespace quellmar
