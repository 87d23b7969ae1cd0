// The side panel's rows box: Action and Strategy count the rows left; Puzzle brings no rows,
// and its box shows a dash, centred, instead of standing empty.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The field of the three digits of the rows box.
constexpr int kFieldLeft = 118, kFieldRight = 170, kFieldTop = 196, kFieldBottom = 218;

struct Ink {
  int count = 0;
  int left = kFieldRight, right = kFieldLeft, top = kFieldBottom, bottom = kFieldTop;
};

class PuzzleRowsBoxTest : public GameFixture {
 protected:
  void SetUpDisplay(bool windowed) {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, windowed);
    ASSERT_FALSE(s.QuitRequested);
    EnterPlayScreen();
    s.CurrentLevel = 5;  // no first-level hints
  }
  // Where the drawn frame differs from the border picture inside the field.
  Ink InkInField(int mode, int rowsLeft) {
    s.GameMode = mode;
    s.RowsLeft = rowsLeft;
    game->FrameUpdate();
    Ink ink;
    plat::Surface* border = game->Image(9);
    for (int x = kFieldLeft; x < kFieldRight; ++x) {
      for (int y = kFieldTop; y < kFieldBottom; ++y) {
        if (game->Back()->Pixel(x, y) == border->Pixel(x, y)) continue;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }
};

TEST_F(PuzzleRowsBoxTest, PuzzleShowsACentredDashWhereTheOtherModesCountRows) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    const Ink rows = InkInField(kAction, 7);
    EXPECT_GT(rows.count, 40) << "the digits 007";
    const Ink dash = InkInField(kPuzzle, 7);
    EXPECT_GT(dash.count, 6) << (windowed ? "window" : "full screen") << ": not empty";
    EXPECT_LE(dash.bottom - dash.top, (rows.bottom - rows.top) / 2) << "a dash, not a number";
    EXPECT_GT(dash.right - dash.left, 4);
    const int centre = (dash.left + dash.right) / 2;
    EXPECT_NEAR(centre, (kFieldLeft + kFieldRight) / 2, 3) << "in the middle of the box";
    EXPECT_NEAR((dash.top + dash.bottom) / 2, (rows.top + rows.bottom) / 2, 4)
        << "at the digits' middle height";
  }
}

}  // namespace
}  // namespace quellmar
