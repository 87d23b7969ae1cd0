// The side panel's numbers in the built font: every digit has a cell of the panel's fixed
// pitch, and the narrow 1 stands in the middle of its cell instead of leaving a hole beside
// it; in proportional text the 1 keeps its place at the pen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "blend/GlyphTable.h"
#include "blend/Sheets.h"
#include "support/FontInk.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kPitch = 17;

// The first and last columns that differ from a reference picture, over glyph rows from top.
struct Columns {
  int first = -1, last = -1;
};

class PanelDigitsTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
  }

  int SheetInkFirst(char c) {
    return GlyphInk(s.Sheets[FontSheet], game->AlphaBlank(FontSheet), c).first;
  }

  // The columns from left to right - 1 where the back buffer differs from what lay under the
  // text, over the rows of a line of text from top.
  template <typename Under>
  Columns DrawnInk(Under under, int left, int right, int top) {
    Columns ink;
    for (int x = left; x < right; ++x) {
      for (int y = top; y < top + font::kRowHeight; ++y) {
        if (game->Back()->Pixel(x, y) == under(x, y)) continue;
        if (ink.first < 0) ink.first = x;
        ink.last = x;
      }
    }
    return ink;
  }
};

TEST_F(PanelDigitsTest, AOneStandsInTheMiddleOfItsCellAndOtherDigitsAtItsLeft) {
  EnterPlayScreen();
  s.GameMode = kAction;
  s.CurrentLevel = 11;
  s.Score = 10213141;
  s.RowsLeft = 191;
  game->FrameUpdate();
  plat::Surface* border = game->Image(9);
  auto underPanel = [&](int x, int y) { return border->Pixel(x, y); };
  // Each field's last cell starts 17 columns right of the point it is drawn from.
  const struct {
    const char* field;
    std::string digits;
    int lastCellLeft, top;
  } fields[] = {
      {"score", "10213141", 129 + kPitch, 118},
      {"level", "11", 125 + kPitch, 158},
      {"rows", "191", 135 + kPitch, 196},
  };
  for (const auto& f : fields) {
    const int count = static_cast<int>(f.digits.size());
    for (int k = 0; k < count; ++k) {
      const char digit = f.digits[k];
      const int cellLeft = f.lastCellLeft - kPitch * (count - 1 - k);
      const Columns drawn = DrawnInk(underPanel, cellLeft, cellLeft + kPitch, f.top);
      ASSERT_GE(drawn.first, 0) << f.field << " digit " << k << " has no ink";
      if (digit == '1') {
        const int leftGap = drawn.first - cellLeft;
        const int rightGap = cellLeft + kPitch - 1 - drawn.last;
        EXPECT_LE(std::abs(leftGap - rightGap), 1)
            << f.field << " digit " << k << ": gaps " << leftGap << " and " << rightGap;
      } else {
        EXPECT_EQ(drawn.first, cellLeft + SheetInkFirst(digit))
            << f.field << " digit " << k << " '" << digit << "' moved in its cell";
      }
    }
  }
}

TEST_F(PanelDigitsTest, ProportionalTextKeepsTheOneAtThePen) {
  s.ScreenId = MainMenu;
  const uint32_t ground = plat::PackPixel(game->Back()->BitsPerPixel(), 0x20, 0x30, 0x40);
  auto underText = [&](int, int) { return ground; };
  const int oneInk = SheetInkFirst('1');
  const struct {
    const char* text;
    int oneLeft;  // where the 1's glyph starts
  } cases[] = {
      {"1", 300},
      {"A1", 300 + font::Glyph('A').width + 2},
      {"11", 300 + font::Glyph('1').width + 2},
  };
  for (const auto& c : cases) {
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) game->Back()->SetPixel(x, y, ground);
    }
    game->DrawText(300, 200, c.text);
    const Columns drawn = DrawnInk(underText, c.oneLeft, c.oneLeft + font::Glyph('1').width, 200);
    EXPECT_EQ(drawn.first, c.oneLeft + oneInk) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace quellmar
