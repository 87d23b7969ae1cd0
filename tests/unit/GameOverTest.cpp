/*
 * Follows a pending game over from the bounces of a full pile through the panel to the results
 * screen, and checks that clearing row 0 cancels it. The fixture leaves each test at stage 1 with
 * the first step still to run. Tests either call StepGameOver directly to count steps or run timed
 * frames, where the elapsed milliseconds matter.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class GameOverTest : public GameFixture {
 protected:
  GameOverTest() {
    LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    s.GameMode = kAction;
    s.ScreenId = PlayScreen;
    s.StackTop = 2;
    s.ScreenStack[2] = PlayScreen;
    s.BoardDropOffset = -1;
    s.RowsLeft = 10;
    s.CurrentRank = 11;
    s.GameOverPending = true;
    s.GameOverStage = 1;
    s.GameOverLift = 0;
    s.DropSettle = 30;
    // A full pile up to row 0 with no group anywhere.
    for (int r = 0; r < 14; ++r) {
      // Side by side cells differ: (0, 0) holds 0 while (0, 1) and (1, 0) hold 1.
      for (int c = 0; c < 14; ++c) s.Cell(r, c) = (r + c) % 2 == 0 ? 0 : 1;
    }
  }
};

TEST_F(GameOverTest, ThePileBouncesThreeTimesDeeperEachTimeOverEightyOneSteps) {
  std::vector<int> depths;
  int steps = 0;
  int deepest = 0;
  while (s.ScreenId == PlayScreen && steps < 200) {
    game->StepGameOver();
    ++steps;
    deepest = std::min(deepest, s.GameOverLift);
    // A bounce ends when the lift is back at 0, so its lowest point is stored then and the search
    // starts again. The third goes from -22 straight to 8 on step 81 and is therefore not stored.
    if (s.GameOverLift == 0 && deepest < 0) {
      depths.push_back(deepest);
      deepest = 0;
    }
  }
  EXPECT_EQ(steps, 81);
  EXPECT_EQ(depths, (std::vector<int>{-8, -16})) << "the third bounce stays down";
  EXPECT_EQ(PlayCount("Sound\\Arcade.wav"), 3);
  EXPECT_EQ(s.ScreenId, GameOverPanel);
  EXPECT_EQ(s.ScreenStack[2], GameOverPanel);
  EXPECT_EQ(s.GameOverLift, 8);
  EXPECT_EQ(s.DropSettle, 0);
  EXPECT_TRUE(s.ResultJustEntered);
  EXPECT_EQ(PlayCount("Sound\\loose.wav"), 1);
  EXPECT_EQ(s.State(5, 5), 2) << "the board explodes";
}

TEST_F(GameOverTest, TheThirdBounceReachesTwentyTwoPixels) {
  int deepest = 0;
  // Stops one step short of the 81 that open the panel, so the lift is still at its lowest.
  for (int step = 0; step < 80; ++step) {
    game->StepGameOver();
    if (s.GameOverStage >= 27) deepest = std::min(deepest, s.GameOverLift);
  }
  EXPECT_EQ(deepest, -22);
  EXPECT_EQ(s.GameOverLift, -22);
}

TEST_F(GameOverTest, ThePanelLeadsToTheResultsAfterTwoSeconds) {
  while (s.ScreenId == PlayScreen) RunFrame(21);
  EXPECT_EQ(s.ScreenId, GameOverPanel);
  RunFrame(10);  // the panel's clock starts with its first frame
  EXPECT_EQ(s.ScreenId, GameOverPanel);
  RunFrames(200, 10);
  EXPECT_EQ(s.ScreenId, GameOverPanel) << "2000 ms is not yet more than 2000 ms";
  RunFrame(10);
  EXPECT_EQ(s.ScreenId, GameOverScreen);
  EXPECT_EQ(s.ScreenStack[2], GameOverScreen);
}

TEST_F(GameOverTest, ClearingRowZeroDuringTheBouncesCancelsTheGameOver) {
  RunFrames(20, 21);  // into the first bounce
  ASSERT_TRUE(s.GameOverPending);
  ASSERT_EQ(s.ScreenId, PlayScreen);
  for (int c = 0; c < 14; ++c) s.Cell(0, c) = kEmpty;
  RunFrame(21);
  EXPECT_FALSE(s.GameOverPending);
  EXPECT_EQ(s.GameOverLift, 0);
  RunFrames(200, 21);
  EXPECT_NE(s.ScreenId, GameOverPanel);
  // The next row drops into row 1 again: row 1 is still full, so it starts a new game over.
  for (int c = 0; c < 14; ++c) s.Cell(1, c) = kEmpty;
  // WaitingRow counts from 1, so board column c takes entry c + 1.
  for (int c = 0; c < 14; ++c) s.WaitingRow[c + 1] = 2;
  game->DropWaitingRow();
  EXPECT_FALSE(s.GameOverPending);
  EXPECT_EQ(BoardRow(1), "22222222222222");
}

TEST_F(GameOverTest, SpecialsInColumnsWithoutGemsFireDuringAPendingGameOver) {
  // Column 13 keeps nothing but the bomb at its bottom, while the other columns stay full up to
  // row 0.
  for (int r = 0; r < 14; ++r) s.Cell(r, 13) = kEmpty;
  s.Cell(13, 13) = kAreaBomb;
  game->UpdateBoard();
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 1);
}

}  // namespace
}  // namespace quellmar
