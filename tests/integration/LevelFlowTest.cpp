// Whole levels driven only by window messages and the virtual clock.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The fixture's level text serves the tests that keep it; a test that needs another row count
// calls LoadLevels again before StartPlaying, and the puzzle tests write a board file instead.
class LevelFlowTest : public GameFixture {
 protected:
  // Two rows to clear, rows every 23 x 32 ms, three colours in short runs.
  LevelFlowTest() { LoadLevels("1;50;2;2;0;3;0,1,2;0;0;1000;2;0;0;0;\n"); }

  // Clicks the first group found on the board; false when there is none.
  bool ClickAnyGroup() {
    // The search runs from the bottom row up and from left to right, so on a known board it is
    // predictable which group gets clicked. Row 0 is not searched.
    for (int r = 13; r >= 1; --r) {
      for (int c = 0; c < 14; ++c) {
        int v = s.Cell(r, c);
        // Only cells holding 0 to 6, in state 0 and with no fall or slide offset left are tried,
        // so the click at the cell's centre meets a piece at rest.
        if (v < 0 || v > 6 || s.State(r, c) != 0 || s.FallOffset[r][c] != 0 ||
            s.SlideOffset[r][c] != 0) {
          continue;
        }
        if (game->FloodFill(r, c) >= 3) {
          Click(CellCenterX(c), CellCenterY(r));
          return true;
        }
      }
    }
    // False can also mean that the pieces are still moving, which is why callers let frames pass
    // between two clicks.
    return false;
  }
};

TEST_F(LevelFlowTest, ActionLevelCompletesAndTheNextLevelStartsWithTheScoreKept) {
  StartPlaying(kAction, 1);
  EXPECT_EQ(s.RowsLeft, 2);
  // Earn some points while the rows come.
  int before = s.Score;
  ASSERT_TRUE(ClickAnyGroup());
  EXPECT_GT(s.Score, before);
  EXPECT_EQ(PlayCount("Sound\\sharik.wav"), 1);
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelUpPanel; }, 2000));
  EXPECT_EQ(s.RowsLeft, 0);
  EXPECT_FALSE(s.RankShowing);
  // Read only once the panel is up, so the later comparison covers just the change of level and
  // not points still being earned.
  int score = s.Score;
  EXPECT_GT(score, 0);
  // The board slides away, the picture stays at least a second, then level 2 begins.
  ASSERT_TRUE(RunUntil([&] { return s.BoardDropOffset >= 450; }, 100));
  uint32_t shown = platform.GetTickCount();
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelIntro; }, 300));
  EXPECT_GE(platform.GetTickCount() - shown, 1000u);
  EXPECT_EQ(s.CurrentLevel, 2);
  EXPECT_EQ(s.Score, score);
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 100));
  EXPECT_EQ(s.RowsLeft, 2);
}

TEST_F(LevelFlowTest, AnUnplayedActionGameIsLostWithItsBouncesAndEndsOnTheResults) {
  // The third field is the row count: 99 rows keep the level from being completed before the
  // untouched board is lost.
  LoadLevels("1;50;99;2;0;3;0,1,2;0;0;600;2;0;0;0;\n");
  StartPlaying(kAction, 1);
  ASSERT_TRUE(RunUntil([&] { return s.GameOverPending; }, 20000));
  EXPECT_EQ(s.GameOverStage, 1);
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == GameOverPanel; }, 2000));
  EXPECT_EQ(PlayCount("Sound\\loose.wav"), 1);
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav"));
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == GameOverScreen; }, 400));
  EXPECT_EQ(s.ScreenStack[s.StackTop], GameOverScreen);
}

TEST_F(LevelFlowTest, StrategyRowsComeOnlyAsMovesBuyThem) {
  LoadLevels("1;50;3;2;0;3;0,1,2;0;0;1000;1;0;0;0;\n");
  StartPlaying(kStrategy, 1);
  RunFrames(300);
  EXPECT_EQ(s.DropStage, 3) << "the start budget alone leaves the row in stage 3";
  EXPECT_EQ(s.RowsLeft, 3);
  int moves = 0;
  // The loop ends when play is left, when no group is found or after 40 moves; the 40 frames after
  // each click give the board time to settle and the bought row time to come.
  while (s.ScreenId == PlayScreen && moves < 40) {
    if (!ClickAnyGroup()) break;
    ++moves;
    RunFrames(40);
  }
  EXPECT_LT(s.RowsLeft, 3) << "each move buys 25 ticks, a row costs 22";
}

TEST_F(LevelFlowTest, PuzzleSolvedByClicksAndTheLastLevelCompletesTheGame) {
  s.Difficulty = 1;
  // The name is made of level and difficulty, so Difficulty is set before StartPlaying. A 1 in the
  // file becomes cell value 0, as the wait below shows.
  WriteFile("Data\\10_1.txt",
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "2 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "1 1 1 2 2 0 0 0 0 0 0 0 0 0\n");
  StartPlaying(kPuzzle, 10);
  ASSERT_TRUE(RunUntil([&] { return s.Cell(13, 0) == 0 && s.FallOffset[13][0] == 0; }, 100));
  // With the 1s gone from columns 0 to 2, the upper 2 falls to the bottom row and the emptied
  // columns 1 and 2 close, which puts three 2s side by side.
  ASSERT_TRUE(ClickAnyGroup());  // the three 1s; the 2s fall and close up
  RunFrames(30);
  EXPECT_EQ(s.ScreenId, PlayScreen);
  ASSERT_TRUE(ClickAnyGroup());
  // The emptied board pays its bonus, whose number flies off before the panel opens.
  ASSERT_TRUE(RunUntil(
      [&] {
        // The condition acts as well as tests: it clicks away a rank display, which would
        // otherwise keep the wait from ending.
        if (s.RankShowing) Click(400, 316);
        return !s.RankShowing && s.ScreenId != PlayScreen;
      },
      600));
  EXPECT_EQ(s.ScreenId, GameCompletePanel);
  // Each group of three pays 9, and the emptied board adds 5000.
  EXPECT_EQ(s.Score, 9 + 9 + 5000);
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == GameCompleteScreen; }, 400));
}

TEST_F(LevelFlowTest, PuzzleStuckEndsOnTheResultsByTimerOrKey) {
  s.Difficulty = 2;
  // A single line fills the bottom row, and no three equal neighbours exist, so the level is stuck
  // from the start.
  WriteFile("Data\\4_2.txt", "1 2 1 2\n");
  StartPlaying(kPuzzle, 4);
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == NoMovesPanel; }, 200));
  EXPECT_EQ(PlayCount("Sound\\loose.wav"), 1);
  RunFrames(3);
  EXPECT_TRUE(platform.TimerActive(2));
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == GameOverScreen; }, 400));
  EXPECT_FALSE(platform.TimerActive(2));
}

TEST_F(LevelFlowTest, ClickingFromTheBoardEdgeStripsReachesTheEdgeCells) {
  s.Difficulty = 2;
  // Only the 1s in columns 0 to 2 form a group of three, so a score of 9 proves that the click
  // reached column 0.
  WriteFile("Data\\5_2.txt", "1 1 1 3 3 2 2 1 3 2 1 3 2 1\n");
  StartPlaying(kPuzzle, 5);
  ASSERT_TRUE(RunUntil([&] { return s.Cell(13, 0) == 0 && s.FallOffset[13][0] == 0; }, 100));
  Click(180, CellCenterY(13));  // left of the board: still column 0
  EXPECT_EQ(s.Score, 9);
}

}  // namespace
}  // namespace quellmar
