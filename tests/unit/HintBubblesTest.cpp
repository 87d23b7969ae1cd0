// The tutorial bubbles of level 1, drawn from a bubble sheet of solid white: each case shows
// which bubble appears, and where, for a board and the hint flags.
#include <gtest/gtest.h>

#include "blend/Sheets.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive; all 0 when nothing is drawn
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

class HintBubblesTest : public GameFixture {
 protected:
  HintBubblesTest() {
    OpenDisplay(true);
    // Solid white; the mask's blank at (1, 1) and everything else at the reference value,
    // so every pixel but the blank one is drawn in pure white.
    BlendSheet& sheet = s.Sheets[HintBubbleSheet];
    sheet.Width = sheet.AlphaWidth = 200;
    sheet.Height = sheet.AlphaHeight = 235;
    sheet.Colour.assign(200 * 235, 0xFFFFFFu);
    sheet.Alpha.assign(200 * 235, 200);
    sheet.Alpha[1 * 235 + 1] = 0;
    EnterPlayScreen();
    s.CurrentLevel = 1;
    s.HintTallColumn = s.HintFirstMove = s.HintIdle = false;
    s.HintFirstMoveShown = s.HintTallColumnSeen = false;
    s.MissClicks = 0;
    s.Score = 0;
  }

  // Clears the frame, draws the hints and returns the box of the white pixels.
  Box DrawnBubble() {
    plat::Surface& back = *game->Back();
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) back.SetPixel(x, y, 0);
    }
    game->UpdateHints();
    game->DrawHints();
    Box box{kFrameWidth, kFrameHeight, 0, 0};
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        if ((back.Pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    return box.right == 0 ? Box{0, 0, 0, 0} : box;
  }
};

TEST_F(HintBubblesTest, EachHintShowsItsBubbleAtItsPlace) {
  // The only group is the three 0s of row 12 in columns 3 to 5; the cell with two equal
  // neighbours, the one the hints point at, is column 4.
  const std::initializer_list<const char*> group = {"12.000.1212121", "21212121212121"};
  struct Case {
    const char* name;
    int missClicks;
    bool tallColumn, firstMove, idle;
    int score;
    Box bubble;
  } cases[] = {
      {"nothing armed", 3, false, false, false, 0, {0, 0, 0, 0}},
      {"two missed clicks", 2, false, true, false, 0, {0, 0, 0, 0}},
      {"three missed clicks point at the group",
       3,
       false,
       true,
       false,
       0,
       {30 * 4 + 193, 30 * 12 - 28, 30 * 4 + 193 + 200, 30 * 12 - 28 + 71}},
      {"the idle hint",
       0,
       false,
       false,
       true,
       0,
       {30 * 4 + 195, 30 * 12 + 2, 30 * 4 + 195 + 200, 30 * 12 + 2 + 40}},
      {"no idle hint once scored", 0, false, false, true, 9, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SetBoard(group);
    s.MissClicks = c.missClicks;
    s.HintTallColumn = c.tallColumn;
    s.HintFirstMove = c.firstMove;
    s.HintFirstMoveShown = false;
    s.HintIdle = c.idle;
    s.Score = c.score;
    EXPECT_EQ(DrawnBubble(), c.bubble) << c.name;
  }
}

TEST_F(HintBubblesTest, ATallColumnIsWarnedAboveItWhileTheTopRowIsFree) {
  struct Case {
    int column;
    int topRow;  // the column's pieces run from here to the bottom
    int bubbleColumn;
    bool shown;
  } cases[] = {
      {0, 3, 2, true}, {6, 4, 6, true}, {13, 2, 11, true}, {6, 5, 0, false}, {6, 1, 0, false}};
  for (const Case& c : cases) {
    SetBoard({});
    for (int row = c.topRow; row < kBoardSize; ++row) s.Cell(row, c.column) = row % 2;
    s.HintTallColumn = true;
    const Box expected =
        c.shown ? Box{30 * c.bubbleColumn + 96, 60, 30 * c.bubbleColumn + 96 + 200, 60 + 96}
                : Box{0, 0, 0, 0};
    EXPECT_EQ(DrawnBubble(), expected) << "column " << c.column << " from row " << c.topRow;
  }
}

// Ten quiet seconds into level 1 arm the idle hint, unless the player has already scored.
TEST_F(HintBubblesTest, TheIdleHintArmsOnlyOnLevelOneWithoutAScore) {
  struct Case {
    int level, score;
    bool armed;
  } cases[] = {{1, 0, true}, {1, 9, false}, {2, 0, false}};
  for (const Case& c : cases) {
    s.CurrentLevel = c.level;
    s.Score = c.score;
    s.HintIdle = false;
    platform.Post(plat::WM_TIMER, 5);
    platform.DispatchPending();
    EXPECT_EQ(s.HintIdle, c.armed) << "level " << c.level << " score " << c.score;
  }
}

}  // namespace
}  // namespace quellmar
