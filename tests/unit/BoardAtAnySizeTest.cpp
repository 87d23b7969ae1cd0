// The board's rules at whatever size the build gives the board (QUELLMAR_BOARD_SIZE): every
// case reaches the last row and the last column, so that a bound or an array that does not
// follow kBoardSize either reads past the board (the sanitizers stop the test) or leaves
// cells out (the test fails).
#include <gtest/gtest.h>

#include "rules/BoardGeometry.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kLast = kBoardSize - 1;
constexpr int kCells = kBoardSize * kBoardSize;

// Starts each test with a two-colour list, a fixed random seed and puzzle mode; the tests then
// write cells straight into the shared state s. Anything about the far edge must come from kLast
// or kBoardSize, never from a fixed number.
class BoardAtAnySizeTest : public GameFixture {
 protected:
  BoardAtAnySizeTest() {
    EnterPlayScreen();
    s.Limiter.StepFactor = 1.0f;
    s.RandomState = 1;
    for (int& c : s.ColourList) c = -1;
    s.ColourList[1] = 2;
    s.ColourList[2] = 5;
    s.ColourCount = 2;
    s.MaxRunLength = 3;
    // A chance of 0 can still place a special now and then, so a negative one keeps them out of
    // the rows.
    s.SpecialChance = -1;
    s.StoneAccumulator = 0;
    s.GameMode = kPuzzle;  // nothing settles sideways, no rows arrive
    game->FillBoard();
  }
  // Writes the cells only: their states and offsets keep whatever an earlier step left, so a test
  // that fills the board again resets State itself.
  void FillPlayCells(int value) {
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) s.Cell(r, c) = value;
    }
  }
  int CellsInState(int cellState) const {
    int count = 0;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) count += s.State(r, c) == cellState;
    }
    return count;
  }
  static bool InList(int value) { return value == 2 || value == 5; }
};

TEST_F(BoardAtAnySizeTest, TheWaitingRowFillsEveryColumnAndDropsIntoTheSecondRow) {
  for (int& entry : s.WaitingRow) entry = kEmpty;
  s.WaitingRow[0] = 0;
  game->GenerateWaitingRow();
  EXPECT_EQ(s.WaitingRow[0], 0) << "the sentinel is never written";
  for (int i = 1; i <= kBoardSize; ++i) EXPECT_TRUE(InList(s.WaitingRow[i])) << "entry " << i;
  game->DropWaitingRow();
  for (int c = 0; c < kBoardSize; ++c) {
    // The sentinel shifts the row by one: column 0 takes entry 1 and column kLast takes entry
    // kBoardSize.
    EXPECT_EQ(s.Cell(1, c), s.WaitingRow[c + 1]) << "column " << c;
    EXPECT_EQ(s.Cell(0, c), kEmpty) << "column " << c;
  }
  EXPECT_EQ(s.Cell(1, kBoardSize), kBlocked) << "the frame is never written";
}

TEST_F(BoardAtAnySizeTest, StonesAndSpecialsReachEveryColumnOfTheWaitingRow) {
  bool stoneIn[kBoardSize + 2] = {};
  for (int row = 0; row < 400; ++row) {
    // Each generated row spends 100 on its one stone, so the accumulator is refilled before every
    // call.
    s.StoneAccumulator = 100;
    game->GenerateWaitingRow();
    for (int i = 0; i < kBoardSize + 2; ++i) stoneIn[i] = stoneIn[i] || s.WaitingRow[i] == kStone;
  }
  EXPECT_FALSE(stoneIn[0]);
  for (int i = 1; i <= kBoardSize; ++i) EXPECT_TRUE(stoneIn[i]) << "entry " << i;

  bool specialIn[kBoardSize + 2] = {};
  for (int row = 0; row < 400; ++row) {
    for (int& entry : s.WaitingRow) entry = 0;
    ASSERT_TRUE(game->PlaceSpecial(0));
    for (int i = 0; i < kBoardSize + 2; ++i) {
      specialIn[i] = specialIn[i] || s.WaitingRow[i] == kAreaBomb;
    }
  }
  EXPECT_FALSE(specialIn[0]);
  for (int i = 1; i <= kBoardSize; ++i) EXPECT_TRUE(specialIn[i]) << "entry " << i;
}

TEST_F(BoardAtAnySizeTest, AGroupAsLargeAsTheBoardIsFoundFromItsLastCell) {
  FillPlayCells(3);
  game->UpdateHover(CellCenterX(kLast), CellCenterY(kLast));
  EXPECT_EQ(s.GroupSize, kCells);
  EXPECT_EQ(CellsInState(kMarkedCell), kCells);
  // Counting again from the opposite corner still gives the full board, so cells already marked by
  // the hover are not left out.
  EXPECT_EQ(game->FloodFill(0, 0), kCells);
}

TEST_F(BoardAtAnySizeTest, TheBoardQueriesSeeAGroupInTheLastRowOnly) {
  FillPlayCells(kEmpty);
  EXPECT_FALSE(game->AnyGroupAvailable());
  for (int c = kLast - 2; c <= kLast; ++c) s.Cell(kLast, c) = 4;
  EXPECT_TRUE(game->AnyGroupAvailable());
  // Both cells belong to the same group of three, but the middle one has an equal neighbour on
  // each side and the last one only on its left, so group size alone does not decide.
  EXPECT_TRUE(game->IsGroupableCell(kLast, kLast - 1));
  EXPECT_FALSE(game->IsGroupableCell(kLast, kLast));
}

TEST_F(BoardAtAnySizeTest, APieceFallsFromTheTopRowToTheLastOne) {
  // This relies on FillBoard leaving a puzzle board without pieces; the count of one at the end
  // depends on it.
  s.Cell(0, kLast) = 4;
  // A budget rather than an exact time: the piece has kLast rows to fall and 3 * kBoardSize + 3
  // equals 3 * kLast + 6, so three frames a row with six to spare.
  for (int frame = 0; frame < 3 * kBoardSize + 3; ++frame) game->UpdateBoard();
  EXPECT_EQ(s.Cell(kLast, kLast), 4);
  EXPECT_EQ(s.FallOffset[kLast][kLast], 0);
  EXPECT_EQ(CellsInState(kIdleCell), kCells);
  int pieces = 0;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) pieces += IsPiece(s.Cell(r, c));
  }
  EXPECT_EQ(pieces, 1);
}

TEST_F(BoardAtAnySizeTest, ThePileSlidesAgainstTheLastColumn) {
  s.GameMode = kAction;
  s.RowsLeft = 0;  // no shaking, no rows to settle
  FillPlayCells(kEmpty);
  // Alternating 1 and 6 shows that each row keeps its own piece on the way across, and leaves no
  // equal neighbours in the column.
  for (int r = 0; r < kBoardSize; ++r) s.Cell(r, 0) = r % 2 == 0 ? 1 : 6;
  for (int frame = 0; frame < 3 * kBoardSize + 3; ++frame) game->UpdateBoard();
  for (int r = 0; r < kBoardSize; ++r) {
    EXPECT_EQ(s.Cell(r, kLast), r % 2 == 0 ? 1 : 6) << "row " << r;
    EXPECT_EQ(s.SlideOffset[r][kLast], 0) << "row " << r;
    for (int c = 0; c < kLast; ++c) EXPECT_EQ(s.Cell(r, c), kEmpty) << r << "," << c;
  }
}

TEST_F(BoardAtAnySizeTest, RemovedCellsEmptyEverywhereOnTheFifthFrame) {
  FillPlayCells(0);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) s.State(r, c) = kFirstRemovalFrame;
  }
  // One update for each removal state, both ends counted; by the last of them the cells are empty
  // and idle again.
  for (int frame = 0; frame < kLastRemovalFrame - kFirstRemovalFrame + 1; ++frame) {
    game->UpdateBoard();
  }
  EXPECT_EQ(CellsInState(kIdleCell), kCells);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) EXPECT_EQ(s.Cell(r, c), kEmpty) << r << "," << c;
  }
}

TEST_F(BoardAtAnySizeTest, SpecialsReachTheBoardsLastCellsAndNoFurther) {
  FillPlayCells(4);
  s.Cell(0, 0) = kFirstRemover + 4;
  s.State(0, 0) = kMarkedCell;
  EXPECT_TRUE(game->ActivateSpecials());
  EXPECT_EQ(s.Score, kCells - 1) << "every other cell is a gem of the remover's colour";
  // The remover's own cell is removed as well but scores nothing, hence kCells here against kCells
  // - 1 points.
  EXPECT_EQ(CellsInState(kFirstRemovalFrame), kCells);

  FillPlayCells(kStone);
  // The remover left every cell in its first removal frame, so without this reset the cells
  // outside the bomb's square could not be told from those inside.
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) s.State(r, c) = kIdleCell;
  }
  s.Cell(kLast, kLast) = kAreaBomb;
  s.State(kLast, kLast) = kMarkedCell;
  EXPECT_TRUE(game->ActivateSpecials());
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      // From the corner the bomb reaches four cells up and four to the left, so it covers rows and
      // columns kLast - 4 to kLast; row kLast - 5 must stay idle.
      const bool inSquare = r >= kLast - 4 && c >= kLast - 4;
      EXPECT_EQ(s.State(r, c), inSquare ? kFirstRemovalFrame : kIdleCell) << r << "," << c;
    }
  }

  FillPlayCells(1);
  s.Cell(kLast, kLast) = kFirstPlainSpecial;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) s.State(r, c) = kIdleCell;
  }
  game->ExplodeBoard();
  EXPECT_EQ(s.Cell(kLast, kLast), kEmpty) << "specials vanish at once";
  EXPECT_EQ(CellsInState(kFirstRemovalFrame), kCells - 1);
}

TEST_F(BoardAtAnySizeTest, APuzzleEndsOnlyWhenThePieceInTheLastCellIsStuck) {
  FillPlayCells(kEmpty);
  s.Cell(kLast - 1, kLast) = 3;  // still falling
  game->CheckPuzzleEnd();
  EXPECT_EQ(s.ScreenId, PlayScreen);
  s.Cell(kLast - 1, kLast) = kEmpty;
  s.Cell(kLast, 0) = 3;  // still sliding towards the gap's right
  s.Cell(kLast, kLast) = 3;
  game->CheckPuzzleEnd();
  EXPECT_EQ(s.ScreenId, PlayScreen);
  // The one piece left has the frame below it and to its right and no partner for a group, so the
  // third call ends the puzzle.
  s.Cell(kLast, 0) = kEmpty;
  game->CheckPuzzleEnd();
  EXPECT_EQ(s.ScreenId, NoMovesPanel);
}

TEST_F(BoardAtAnySizeTest, TheClearedBoardBonusWaitsForThePieceInTheLastCell) {
  FillPlayCells(kEmpty);
  // A stone counts as a piece left on the board and holds the bonus back.
  s.Cell(kLast, kLast) = kStone;
  s.ClearBonusArmed = true;
  game->TestBoardCleared();
  EXPECT_TRUE(s.ClearBonusArmed);
  s.Cell(kLast, kLast) = kEmpty;
  game->TestBoardCleared();
  EXPECT_FALSE(s.ClearBonusArmed);
}

}  // namespace
}  // namespace quellmar
