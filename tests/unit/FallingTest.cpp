/*
 * Checks how the board changes over time: pieces fall and slide, removed cells empty, specials
 * fire and new rows drop in. The tests set cells, states and counters in s directly, then call
 * UpdateBoard for frames of movement, StepDropClock for the timed approach of the next row, or
 * DropWaitingRow for the drop itself. DropSettle links them: a drop sets it to 30, UpdateBoard
 * lowers it by 10 a frame at the fixture's step factor, and the frame after it reaches 0 counts
 * the row off and leaves it at -1.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class FallingTest : public GameFixture {
 protected:
  FallingTest() {
    EnterPlayScreen();
    s.RowsLeft = 10;
    s.ClearBonusArmed = false;
    // With a factor of 1 an offset eases by 10 whole pixels a frame, which makes the frame counts
    // in the tests exact.
    s.Limiter.StepFactor = 1.0f;
    LoadLevels("1;1;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    s.CurrentLevel = 1;
    for (int& c : s.ColourList) c = -1;
    s.ColourList[1] = 0;
    s.ColourList[2] = 1;
    s.ColourList[3] = 2;
    s.ColourCount = 3;
    s.MaxRunLength = 3;
    s.SpecialChance = -1;
  }
  void Update(int frames = 1) {
    for (int i = 0; i < frames; ++i) game->UpdateBoard();
  }
  // Runs the drop clock as the frame update does, one call per frame of frameMs.
  int FramesUntilDrop(uint32_t frameMs, int limit = 100000) {
    for (int frame = 1; frame <= limit; ++frame) {
      platform.AdvanceMs(frameMs);
      game->StepDropClock();
      // A drop shows as DropSettle being 30, so a caller must change it before measuring again, or
      // the next call would return at once.
      if (s.DropSettle == 30) return frame;
    }
    return -1;
  }
};

TEST_F(FallingTest, APieceFallsOneRowInThreeFrames) {
  s.GameMode = kPuzzle;  // nothing settles sideways in an empty Puzzle board
  s.Cell(0, 5) = 4;
  // The cell changes row at once and its offset starts at -30; the same frame eases it by 10,
  // which leaves -20.
  Update();
  EXPECT_EQ(s.Cell(1, 5), 4);
  EXPECT_EQ(s.Cell(0, 5), kEmpty);
  EXPECT_EQ(s.FallOffset[1][5], -20);
  Update();
  EXPECT_EQ(s.FallOffset[1][5], -10);
  Update();
  EXPECT_EQ(s.FallOffset[1][5], 0);
  EXPECT_EQ(s.Cell(1, 5), 4) << "the piece waits until its offset is back to 0";
  // Twelve rows remain, at three frames a row.
  Update(36);
  EXPECT_EQ(s.Cell(13, 5), 4) << "13 rows in 13 steps of three frames";
  EXPECT_EQ(s.FallOffset[13][5], 0);
  Update();
  EXPECT_EQ(s.Cell(13, 5), 4);
}

TEST_F(FallingTest, OffsetsEaseByTenPixelsPerTwentyNinthOfASecond) {
  s.GameMode = kPuzzle;
  s.Limiter.StepFactor = 0.29f;  // about 100 frames per second
  s.Cell(12, 3) = 2;
  Update();
  EXPECT_EQ(s.FallOffset[13][3], -27) << "-30 + 2.9, truncated towards zero";
  // From -27 a frame gives -24.1, cut to -24, so the offset rises by 3 a frame and is -3 after
  // eight. One more gives -0.1, cut to 0.
  Update(8);
  EXPECT_EQ(s.FallOffset[13][3], -3) << "each step loses the fraction";
  Update();
  EXPECT_EQ(s.FallOffset[13][3], 0) << "a positive result becomes 0";
}

TEST_F(FallingTest, AWholeColumnAboveAHoleMovesTogether) {
  s.GameMode = kPuzzle;
  // The last string is row 13, so these four are rows 10 to 13. Both pieces above the hole must
  // move in the same frame, or a gap would open between them.
  SetBoard({"4.............", "5.............", "..............", "6............."});
  Update();
  EXPECT_EQ(BoardRow(11), "4.............");
  EXPECT_EQ(BoardRow(12), "5.............");
  EXPECT_EQ(BoardRow(13), "6.............");
}

TEST_F(FallingTest, RemovedCellsEmptyOnTheFifthFrame) {
  s.GameMode = kPuzzle;
  SetBoard({"111..........."});
  // State 2 starts a removal and rises by one a frame; the cell keeps its piece until the fifth
  // frame, when both are reset.
  s.State(13, 0) = s.State(13, 1) = s.State(13, 2) = 2;
  s.State(13, 3) = 1;
  Update();
  EXPECT_EQ(s.State(13, 0), 3);
  EXPECT_EQ(s.State(13, 3), 0) << "a mark lives one frame";
  Update(3);
  EXPECT_EQ(s.State(13, 0), 6);
  EXPECT_EQ(s.Cell(13, 0), 1);
  Update();
  EXPECT_EQ(BoardRow(13), "..............");
  EXPECT_EQ(s.State(13, 0), 0);
}

TEST_F(FallingTest, ActionAndStrategyPackThePileAgainstTheRightEdge) {
  for (int mode : {kAction, kStrategy}) {
    s.GameMode = mode;
    SetBoard({"12...........#", "12...........2"});
    s.Cell(12, 13) = kEmpty;
    s.Cell(13, 13) = kEmpty;  // column 13 has been removed
    Update();
    EXPECT_EQ(BoardRow(13), ".12...........") << "one column per frame";
    EXPECT_EQ(s.SlideOffset[13][1], -20);
    Update(60);
    EXPECT_EQ(BoardRow(12), "............12");
    EXPECT_EQ(BoardRow(13), "............12");
    EXPECT_EQ(s.SlideOffset[13][13], 0);
  }
}

TEST_F(FallingTest, PuzzleClosesAGapOnlyWhenSomethingLiesToItsRight) {
  s.GameMode = kPuzzle;
  SetBoard({"12............"});
  Update(60);
  EXPECT_EQ(BoardRow(13), "12............") << "a cleared right side leaves the rest in place";
  // The 3 has a gap on its left, so 1 and 2 move right by one column and column 0 becomes empty.
  SetBoard({"12.3.........."});
  Update(60);
  EXPECT_EQ(BoardRow(13), ".123..........") << "the middle gap is closed from the left";
}

TEST_F(FallingTest, ASpecialSlidesOnlyOnTheFloorOrAlongWithThePieceBelowIt) {
  s.GameMode = kAction;
  // Neither special stands on the floor, so they can cross the board only because the gem under
  // them slides too.
  SetBoard({"*.............", "A.............", "1............."});
  Update(80);
  EXPECT_EQ(BoardRow(11), ".............*");
  EXPECT_EQ(BoardRow(12), ".............A");
  EXPECT_EQ(BoardRow(13), ".............1");
}

TEST_F(FallingTest, ARowArrivingOnAnOccupiedSecondRowStartsTheGameOverInRowZero) {
  s.GameMode = kAction;
  for (int c = 0; c < 14; ++c) {
    // The alternating 0 and 1 leave no equal neighbours and fill row 1, so the waiting row has to
    // go into row 0.
    for (int r = 1; r < 14; ++r) s.Cell(r, c) = (r + c) % 2;
    s.WaitingRow[c + 1] = 2;
  }
  s.Cell(1, 4) = kStone;
  game->DropWaitingRow();
  EXPECT_TRUE(s.GameOverPending);
  EXPECT_EQ(s.GameOverStage, 1);
  EXPECT_EQ(s.DropSettle, 30);
  EXPECT_EQ(BoardRow(0), "22222222222222");
  EXPECT_EQ(s.Cell(1, 4), kStone);
}

TEST_F(FallingTest, ARowDropsIntoRowOneWhenItIsFree) {
  s.GameMode = kAction;
  SetBoard({"00000000000000"});
  for (int c = 0; c < 14; ++c) s.WaitingRow[c + 1] = 1;
  s.Cell(1, 2) = kAreaBomb;  // only a special can be there; it is overwritten
  game->DropWaitingRow();
  EXPECT_FALSE(s.GameOverPending);
  EXPECT_EQ(BoardRow(1), "11111111111111");
  EXPECT_EQ(BoardRow(0), "..............");
}

TEST_F(FallingTest, ClearingRowZeroCancelsAPendingGameOver) {
  s.GameMode = kAction;
  SetBoard({"00000000000000"});
  s.GameOverPending = true;
  s.GameOverStage = 20;
  s.GameOverLift = -6;
  s.DropSettle = 30;
  s.Cell(0, 3) = 1;
  Update();
  EXPECT_TRUE(s.GameOverPending) << "row 0 still holds a gem";
  s.Cell(0, 3) = kEmpty;
  // Row 1 is emptied too, in case the first update let the gem fall there from row 0.
  s.Cell(1, 3) = kEmpty;
  Update();
  EXPECT_FALSE(s.GameOverPending);
  EXPECT_EQ(s.GameOverLift, 0);
  EXPECT_GE(platform.CountSoundOps("Sound\\Arcade.wav", plat::SoundOp::Stop), 1);
}

TEST_F(FallingTest, AfterADropASpecialPushedToTheTopFiresByItself) {
  s.GameMode = kAction;
  SetBoard({});
  // The column stands at the right edge, where Action mode has nowhere further to slide it.
  for (int r = 2; r < 14; ++r) s.Cell(r, 13) = 1;
  s.Cell(1, 13) = kAreaBomb;
  s.DropSettle = 30;
  Update();
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 1);
  EXPECT_EQ(s.State(1, 13), 3) << "removal started in the firing frame, advanced once";
  EXPECT_EQ(s.State(6, 13), 0) << "row 6 lies outside the bomb's reach";
  EXPECT_EQ(s.Score, 5) << "the bomb and the four gems below it within four rows";
}

TEST_F(FallingTest, ASpecialWithoutPieceBelowWaitsUntilOneIsThere) {
  s.GameMode = kAction;
  SetBoard({});
  s.Cell(1, 5) = kAreaBomb;
  s.FallOffset[1][5] = -10;  // still falling: nothing below yet
  s.DropSettle = 30;
  Update();
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 0);
  // The second half puts a gem below the bomb but has no settling row, so now the other condition
  // is the one not met.
  s.DropSettle = -1;
  SetBoard({});
  s.Cell(1, 5) = kAreaBomb;
  s.Cell(2, 5) = 0;
  Update();
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 0) << "only while a dropped row settles";
}

TEST_F(FallingTest, TheRowSettlesThreeFramesAfterTheDropAndCountsOff) {
  LoadLevels("1;1;10;3;120;3;0,1,2;0;0;5000;4;300;50;0;\n");
  s.GameMode = kAction;
  s.TickInterval = 160;
  SetBoard({"00000000000000"});
  s.DropSettle = 30;
  s.StoneAccumulator = 10;
  Update();
  EXPECT_EQ(s.DropSettle, 20);
  Update(2);
  EXPECT_EQ(s.DropSettle, 0);
  EXPECT_EQ(s.RowsLeft, 10);
  Update();
  EXPECT_EQ(s.DropSettle, -1);
  EXPECT_EQ(s.RowsLeft, 9);
  EXPECT_EQ(s.StoneAccumulator, 130);
  EXPECT_TRUE(s.ClearBonusArmed);
  // Integer division makes 300 * 160 / 5000 equal to 9, so the interval falls from 160 to 151.
  EXPECT_EQ(s.TickInterval, 160 - 300 * 160 / 5000);
}

TEST_F(FallingTest, StrategyRowsTakeMovesAwayAndTickIntervalStaysAtLeastOne) {
  LoadLevels("1;1;10;3;0;3;0,1,2;0;0;5000;4;0;150;0;\n");
  s.GameMode = kStrategy;
  s.TickInterval = 0;
  s.MovesPerRow = 2;
  s.MovesPerRowHundredths = 200;
  SetBoard({"00000000000000"});
  // The hundredths go from 200 to 50 to -100, at 150 a row. MovesPerRow is held at 1 meanwhile,
  // but the hundredths have no such floor.
  for (int expected : {1, 1}) {
    s.DropSettle = 0;
    Update();
    EXPECT_EQ(s.MovesPerRow, expected);
    EXPECT_EQ(s.TickInterval, 1);
  }
  EXPECT_EQ(s.MovesPerRowHundredths, -100);
}

TEST_F(FallingTest, TheLastRowCompletesTheLevel) {
  s.GameMode = kAction;
  s.RowsLeft = 1;
  s.CurrentLevel = 7;
  SetBoard({"00000000000000"});
  // Starting at 0 skips the settling frames and goes straight to counting the row off.
  s.DropSettle = 0;
  Update();
  EXPECT_EQ(s.RowsLeft, 0);
  EXPECT_EQ(s.ScreenId, LevelUpPanel);
  EXPECT_EQ(s.ScreenStack[s.StackTop], LevelUpPanel);
  EXPECT_EQ(PlayCount("Sound\\win.wav"), 1);
}

TEST_F(FallingTest, ADangerousColumnShakesAndTheWarningRepeatsEveryEightHundredMs) {
  s.GameMode = kAction;
  SetBoard({});
  for (int r = 1; r < 14; ++r) s.Cell(r, 6) = r % 2;
  game->SeedRandom(7);
  bool shook = false;
  // The shake is random and may be 0 in a given frame, so up to 20 frames are tried from a fixed
  // seed.
  for (int i = 0; i < 20 && !shook; ++i) {
    Update();
    for (int r = 0; r < 14; ++r) shook = shook || s.ShakeX[r][6] != 0 || s.ShakeY[r][6] != 0;
  }
  EXPECT_TRUE(shook);
  for (int r = 0; r < 14; ++r) EXPECT_EQ(s.ShakeX[r][5], 0) << "other columns keep still";
  EXPECT_EQ(PlayCount("Sound\\Arcade.wav"), 1);
  EXPECT_TRUE(platform.TimerActive(1));
  // Once the 800 ms are over, timer 1 arms the warning again and stops; the next update, with the
  // column still high, plays the sound a second time.
  platform.AdvanceMs(801);
  platform.DispatchPending();
  EXPECT_TRUE(s.WarningArmed);
  EXPECT_FALSE(platform.TimerActive(1));
  Update();
  EXPECT_EQ(PlayCount("Sound\\Arcade.wav"), 2);
}

TEST_F(FallingTest, ActionRowArrivesEveryTwentyThreeTicks) {
  s.GameMode = kAction;
  s.TickInterval = 160;
  s.TickBudget = 30;
  s.DropStage = 1;
  s.StageCountdown = 0;
  s.DropTickLast = platform.GetTickCount();
  // Frames of 161 ms: each frame is one tick.
  EXPECT_EQ(FramesUntilDrop(161), 23);
  EXPECT_EQ(PlayCount("Sound\\pop.wav"), 1);
  EXPECT_EQ(s.DropStage, 1);
  // Of the 23 ticks, 22 are paid from the budget, and 30 are added back, which gives 38.
  EXPECT_EQ(s.TickBudget, 30 - 22 + 30);
  s.DropSettle = -1;
  // Frames of 10 ms: a tick on the first frame after more than 160 ms, so every 17 frames.
  EXPECT_EQ(FramesUntilDrop(10), 23 * 17);
}

TEST_F(FallingTest, StrategyStartBudgetCarriesTheRowToStageThree) {
  s.GameMode = kStrategy;
  s.TickInterval = 0;
  s.TickBudget = 5;
  s.DropStage = 1;
  s.StageCountdown = 0;
  SetBoard({"00011122200011"});  // groups exist: no hurry
  // Fifty frames are far more than the budget of 5 pays for, so the stage reached is where the row
  // waits for the next move.
  for (int tick = 0; tick < 50; ++tick) {
    platform.AdvanceMs(10);
    game->StepDropClock();
  }
  EXPECT_EQ(s.DropStage, 3);
  EXPECT_EQ(s.StageCountdown, 2);
  EXPECT_EQ(s.TickBudget, 0);
}

TEST_F(FallingTest, StrategyMovesPayForAWholeRow) {
  s.GameMode = kStrategy;
  s.TickInterval = 0;
  s.TickBudget = 5;
  s.MovesPerRow = 1;
  SetBoard({"00011122200011"});
  // Each move buys 25 ticks; a row needs 22 after stage 1.
  int moves = 0;
  int frames = 0;
  while (s.DropSettle != 30 && frames < 1000) {
    // A move is made only when the budget is spent, so the count is the smallest that pays for the
    // row.
    if (s.TickBudget == 0) {
      game->CountMove();
      ++moves;
    }
    platform.AdvanceMs(10);
    game->StepDropClock();
    ++frames;
  }
  EXPECT_EQ(s.DropSettle, 30);
  EXPECT_EQ(moves, 1) << "5 at the start plus 25 pays the 22 ticks";
  EXPECT_EQ(s.TickBudget, 5 + 25 - 22);
}

TEST_F(FallingTest, StrategyHurriesTheRowWhenNoGroupIsLeft) {
  s.GameMode = kStrategy;
  s.TickInterval = 0;
  s.TickBudget = 7;
  s.MoveCounter = 2;
  s.DropStage = 1;
  s.StageCountdown = 0;
  SetBoard({"01201201201201"});  // no group of three
  int frames = FramesUntilDrop(10, 100);
  // One of the 8 ticks is not paid for, which is why 7 are spent below.
  EXPECT_EQ(frames, 8) << "five stages at a time: 8 ticks, one per frame";
  EXPECT_FALSE(s.FastDrop);
  EXPECT_EQ(s.StageStep, 1);
  EXPECT_EQ(s.MoveCounter, 0);
  // 7 rounded up to 30, 7 ticks spent: 23, then the multiple of 30 below minus 5 is -5.
  EXPECT_EQ(s.TickBudget, 5) << "at least 5";
}

}  // namespace
}  // namespace quellmar
