/*
 * Checks puzzle mode from reading a level's layout to judging how it ends. FillBoard turns a
 * layout file into cells of the shared state, which the tests read back. The end tests set a board
 * directly and call CheckPuzzleEnd, which leaves a moving board or a remaining group alone, fails
 * a stuck board and pays a bonus for an empty one. After that bonus, the flying number has to be
 * stepped to its end before the closing panel appears.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "unit/BytesRead.h"

namespace quellmar {
namespace {

class PuzzleTest : public GameFixture {
 protected:
  // The screen and the stack's top entry start out equal, because an end panel must replace both.
  // Rank 11 is what a puzzle score below 2000 gives.
  PuzzleTest() {
    s.GameMode = kPuzzle;
    s.Difficulty = 2;
    s.CurrentLevel = 3;
    s.ScreenId = PlayScreen;
    s.StackTop = 2;
    s.ScreenStack[2] = PlayScreen;
    s.CurrentRank = 11;
  }
  // The file name is the level, then the difficulty, so it fits only the values set in the
  // constructor.
  void Load(const std::string& content) {
    WriteFile("Data\\3_2.txt", content);
    game->FillBoard();
  }
};

TEST_F(PuzzleTest, LayoutDigitsAreCellsWorthTheirValueMinusOne) {
  Load(
      "0 1 2 3 4 5 6 7 8 9 0 0 0 0\n"
      "1,2,3;4.5\n"
      "12 3\n"
      "1 1 1 1 1 1 1 1 1 1 1 1 1 1 2 2\n");
  EXPECT_EQ(BoardRow(0), ".0123456#A....") << "8 is a stone, 9 the remover of colour 0";
  EXPECT_EQ(BoardRow(1), "01234.........") << "any non-digit separates";
  EXPECT_EQ(s.Cell(2, 0), 11) << "a run reads to its end: 12 gives 11, then 2 gives 1";
  EXPECT_EQ(s.Cell(2, 1), 1);
  EXPECT_EQ(s.Cell(2, 2), 2);
  EXPECT_EQ(BoardRow(3), "00000000000000") << "digits beyond the fourteenth are ignored";
  EXPECT_EQ(s.Cell(3, 14), kBlocked) << "the frame is never overwritten";
  EXPECT_EQ(BoardRow(4), "..............") << "missing lines leave their rows empty";
  EXPECT_EQ(BoardRow(12), "..............");
}

TEST_F(PuzzleTest, LayoutRunsThatNameNoPieceStayEmptyAndLongLinesAreReadInPieces) {
  // The line is cut after 255 characters, so row 1 gets only blanks. The other 45 blanks and the 3
  // become row 2, whose first cell is 3 - 1 = 2.
  std::string longLine(300, ' ');
  longLine += "3\n";
  Load("99 1\n" + longLine);
  // Reading moves on by one character: the first 9 starts the run 99, the second starts 9 and
  // gives 8.
  EXPECT_EQ(s.Cell(0, 0), kEmpty) << "99 would be 98, no piece";
  EXPECT_EQ(s.Cell(0, 1), 8) << "9 alone";
  EXPECT_EQ(BoardRow(1), "..............") << "the first 255 characters are blanks";
  EXPECT_EQ(s.Cell(2, 0), 2) << "the rest of the long line is the next row";
}

// A layout has twelve lines, one per row: nothing after them is read, however large the file.
TEST_F(PuzzleTest, ReadingStopsAfterTheTwelfthLine) {
  std::string twelve;
  // The digit is one more than the cell it makes: row 6 writes 7 for cell 6, and row 7 starts
  // again with 1 for cell 0.
  for (int row = 0; row < 12; ++row) twelve += std::to_string(1 + row % 7) + "\n";
  std::string manyLines = twelve;
  while (manyLines.size() < kLargeFileSize) manyLines += "2 2 2\n";
  // The second content has no line break at all, so the limit must hold for pieces of a line too.
  for (const std::string& content : {manyLines, std::string(kLargeFileSize, '1')}) {
    EXPECT_LT(BytesReadBy([&] { Load(content); }), kFormatReadLimit);
  }
  Load(manyLines);
  for (int row = 0; row < 12; ++row) EXPECT_EQ(s.Cell(row, 0), row % 7) << row;
  EXPECT_EQ(s.Cell(12, 0), kEmpty);
}

TEST_F(PuzzleTest, AMissingLayoutShowsAMessageAndTheLevelGoesOnEmpty) {
  s.CurrentLevel = 12;
  s.Difficulty = 3;
  game->FillBoard();
  ASSERT_EQ(platform.MessageBoxes().size(), 1u);
  EXPECT_EQ(platform.MessageBoxes()[0].text, "Data\\12_3.txt");
  EXPECT_EQ(platform.MessageBoxes()[0].caption, "File not found");
  EXPECT_EQ(platform.MessageBoxes()[0].type, plat::MB_ICONSTOP);
  // All 14 x 14 cells are empty.
  EXPECT_EQ(CountCells(kEmpty), 196);
}

TEST_F(PuzzleTest, StuckBoardWithASpecialLeftFails) {
  // No two equal colours touch, so nothing can be removed, and the A in the corner is the special
  // left over.
  SetBoard({"12121212121212", "2121212121212A"});
  game->CheckPuzzleEnd();
  EXPECT_EQ(s.ScreenId, NoMovesPanel);
  EXPECT_EQ(s.ScreenStack[2], NoMovesPanel);
  EXPECT_EQ(s.EndPanelStage, 1);
  EXPECT_EQ(PlayCount("Sound\\loose.wav"), 1);
}

TEST_F(PuzzleTest, ABoardThatStillMovesIsNotJudged) {
  struct Case {
    std::initializer_list<const char*> board;
    int row, column, cellState;
  } cases[] = {
      {{"1.............", "..............", "21212121212121"}, 0, 0, 0},  // a piece falls
      {{"12121212121212"}, 13, 3, 4},                                     // a removal runs
      {{"12.21212121212"}, 0, 0, 0},  // the bottom row's gap is still closing
  };
  for (const Case& c : cases) {
    s.ScreenId = PlayScreen;
    SetBoard(c.board);
    // None of these boards has a group to remove, so only the movement still under way keeps them
    // from being failed.
    s.State(c.row, c.column) = c.cellState;
    game->CheckPuzzleEnd();
    EXPECT_EQ(s.ScreenId, PlayScreen);
  }
}

// The emptied board pays the board-cleared bonus once, and the end panel opens when its
// number has flown off.
TEST_F(PuzzleTest, AnEmptyBoardIsSolvedAndTheLastLevelCompletesTheGame) {
  // The last level is 10, 15 or 20 for difficulty 1, 2 or 3, so level 15 completes the game at
  // difficulty 2 but not at 3.
  struct Case {
    int level, difficulty, screen;
  } cases[] = {{3, 2, LevelUpPanel},
               {10, 1, GameCompletePanel},
               {15, 2, GameCompletePanel},
               {20, 3, GameCompletePanel},
               {15, 3, LevelUpPanel}};
  for (const Case& c : cases) {
    s.ScreenId = PlayScreen;
    s.ScreenStack[2] = PlayScreen;
    s.CurrentLevel = c.level;
    s.Difficulty = c.difficulty;
    s.Score = 120;
    s.ClearBonusArmed = true;
    s.BonusFlying = false;
    s.CurrentRank = game->RankFromScore(5120);  // no rank announcement in between
    SetBoard({});
    platform.ClearSoundCalls();
    game->CheckPuzzleEnd();
    EXPECT_EQ(s.Score, 5120) << c.level << "/" << c.difficulty;
    EXPECT_EQ(PlayCount("Sound\\SuperBonus.wav"), 1);
    EXPECT_EQ(s.ScreenId, PlayScreen) << "the bonus number flies first";
    int steps = 0;
    // The end is checked after each step, which also proves that the bonus is not paid again. The
    // cap of 500 ends the loop if the number never lands.
    while (s.BonusFlying && steps < 500) {
      game->StepFlyingBonus();
      game->CheckPuzzleEnd();
      EXPECT_EQ(s.ScreenId, s.BonusFlying ? PlayScreen : c.screen);
      ++steps;
    }
    EXPECT_EQ(s.ScreenId, c.screen) << c.level << "/" << c.difficulty;
    EXPECT_EQ(s.ScreenStack[2], c.screen);
    EXPECT_EQ(s.Score, 5120) << "paid once";
    EXPECT_EQ(PlayCount("Sound\\SuperBonus.wav"), 1);
    EXPECT_EQ(PlayCount("Sound\\win.wav"), 1);
  }
}

TEST_F(PuzzleTest, AGroupLeftKeepsThePuzzleGoing) {
  // The three 1s touch, so a move is left.
  SetBoard({"..............", "1.............", "11............"});
  game->CheckPuzzleEnd();
  EXPECT_EQ(s.ScreenId, PlayScreen);
}

}  // namespace
}  // namespace quellmar
