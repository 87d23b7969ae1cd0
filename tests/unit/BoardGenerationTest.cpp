/*
 * Checks how waiting rows and fresh boards are generated from a colour list, a run limit, a stone
 * accumulator and a special chance. UseColours writes these settings into the shared state s, a
 * generator is called, and the row or board is read back from s. The settings must be in place
 * before the call, and the accumulator is set anew where it matters because generating a row
 * spends it. Random rows are judged by limits and counts over many draws, not by exact contents.
 */
#include <gtest/gtest.h>

#include "rules/BoardGeometry.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kLast = kBoardSize - 1;  // the last row and column

class BoardGenerationTest : public GameFixture {
 protected:
  // Fills the list from entry 1 and switches specials and stones off, so a test must set
  // SpecialChance or StoneAccumulator after this call. {1, 4, 5} fills entries 1 to 3 and gives a
  // ColourCount of 3.
  void UseColours(std::initializer_list<int> colours, int maxRun) {
    for (int& c : s.ColourList) c = -1;
    int i = 0;
    for (int c : colours) s.ColourList[++i] = c;
    s.ColourCount = i;
    s.MaxRunLength = maxRun;
    s.SpecialChance = -1;  // no specials unless a test asks for them
    s.StoneAccumulator = 0;
  }
  // The row's runs of equal colour, left to right.
  std::vector<int> RunLengths() const {
    std::vector<int> runs;
    for (int i = 1; i <= kBoardSize; ++i) {
      // Entry 1 has to open a run without a comparison: entry 0 is the sentinel 0, and a first
      // cell of colour 0 would match it and reach runs.back() while the list is still empty.
      if (i > 1 && s.WaitingRow[i] == s.WaitingRow[i - 1]) {
        ++runs.back();
      } else {
        runs.push_back(1);
      }
    }
    return runs;
  }
};

TEST_F(BoardGenerationTest, FreshActionBoardHasItsLowestRowsFullOfListColours) {
  UseColours({1, 4, 5}, 3);
  s.GameMode = kAction;
  game->FillBoard();
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      int v = s.Cell(r, c);
      if (r < kBoardSize - kStartingRows) {
        EXPECT_EQ(v, kEmpty) << r << "," << c;
      } else {
        EXPECT_TRUE(v == 1 || v == 4 || v == 5) << r << "," << c << " holds " << v;
      }
      EXPECT_EQ(s.State(r, c), 0);
    }
  }
  // The frame: one step outside the play area, and the three spare columns, are blocked.
  for (int r = -1; r <= kBoardSize; ++r) {
    EXPECT_EQ(s.Cell(r, -1), kBlocked);
    for (int c = kBoardSize; c <= kBoardSize + 3; ++c) EXPECT_EQ(s.Cell(r, c), kBlocked);
  }
  for (int c = -1; c <= kBoardSize + 3; ++c) {
    EXPECT_EQ(s.Cell(-1, c), kBlocked);
    EXPECT_EQ(s.Cell(kBoardSize, c), kBlocked);
  }
}

TEST_F(BoardGenerationTest, ResetCellPositionsPlacesCellsOnTheThirtyPixelGrid) {
  s.ShakeX[3][4] = 1;
  s.ShakeY[3][4] = -1;
  game->ResetCellPositions();
  // The first index is the row and the second the column: x is 190 + 4 * 30 = 310 and y is 30 + 3
  // * 30 = 120.
  EXPECT_EQ(s.CellX[3][4], 190 + 120);
  EXPECT_EQ(s.CellY[3][4], 30 + 90);
  EXPECT_EQ(s.CellX[kLast][kLast], 190 + 30 * kLast);
  EXPECT_EQ(s.CellY[kLast][kLast], 30 + 30 * kLast);
  EXPECT_EQ(s.ShakeX[3][4], 0);
  EXPECT_EQ(s.ShakeY[3][4], 0);
}

TEST_F(BoardGenerationTest, RowsAreRunsOfTwoToMaxRunLengthAndNeighbouringRunsDiffer) {
  for (int maxRun : {2, 3, 5}) {
    UseColours({0, 1, 2, 3}, maxRun);
    for (int row = 0; row < 200; ++row) {
      game->GenerateWaitingRow();
      std::vector<int> runs = RunLengths();
      for (size_t i = 0; i < runs.size(); ++i) {
        int length = runs[i];
        // The first run may be a single cell, and a pair spilling past the last cell is cut.
        if (i > 0 && i + 1 < runs.size()) {
          EXPECT_GE(length, 2) << "max " << maxRun;
        }
        // RunLengths joins equal neighbours, so this limit also catches a colour drawn twice in
        // succession: under a limit of 2 or 3, two joined pairs count as 4.
        EXPECT_LE(length, maxRun) << "max " << maxRun;
      }
      EXPECT_EQ(s.WaitingRow[0], 0) << "the sentinel is never written";
    }
  }
}

TEST_F(BoardGenerationTest, WithMaxRunTwoEveryRunAfterTheFirstIsAPair) {
  UseColours({2, 5, 6}, 2);
  for (int row = 0; row < 200; ++row) {
    game->GenerateWaitingRow();
    std::vector<int> runs = RunLengths();
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 2);
  }
}

TEST_F(BoardGenerationTest, SingleColourWithARunAsLongAsTheRowFillsIt) {
  UseColours({4}, kBoardSize);
  game->GenerateWaitingRow();
  for (int i = 1; i <= kBoardSize; ++i) EXPECT_EQ(s.WaitingRow[i], 4);
}

// Level data that the loader would reject must still not hang the generators.
TEST_F(BoardGenerationTest, GeneratorsFinishForUnplayableColourLists) {
  // A lone colour, even when repeated, fills the row whatever the limit says; an empty list, or
  // one holding only 123 and 23, falls back to colour 0.
  struct Case {
    std::initializer_list<int> colours;
    int maxRun;
    int expected;  // the colour every cell gets
  } cases[] = {{{3}, 2, 3}, {{0}, 1, 0}, {{123, 23}, 4, 0}, {{}, 3, 0}, {{5, 5, 5}, 3, 5}};
  for (const Case& c : cases) {
    UseColours(c.colours, c.maxRun);
    game->GenerateWaitingRow();
    for (int i = 1; i <= kBoardSize; ++i) EXPECT_EQ(s.WaitingRow[i], c.expected);
    game->FillBoard();
    EXPECT_EQ(s.Cell(kLast, 0), c.expected);
  }
}

TEST_F(BoardGenerationTest, StoneAccumulatorBuysOneStonePerHundredAndCarriesTheRest) {
  // A stone costs 100, so maxStones is (before - after) / 100: 499 down to 299 buys two. What is
  // carried can still hold whole hundreds, as 299 buys one stone and keeps 199.
  struct Case {
    int before, after, maxStones;
  } cases[] = {{99, 99, 0},   {100, 0, 1},   {250, 150, 1}, {299, 199, 1},
               {300, 100, 2}, {499, 299, 2}, {500, 200, 3}};
  for (const Case& c : cases) {
    UseColours({0, 1, 2}, 3);
    s.StoneAccumulator = c.before;
    game->GenerateWaitingRow();
    EXPECT_EQ(s.StoneAccumulator, c.after) << "from " << c.before;
    int stones = 0;
    for (int i = 1; i <= kBoardSize; ++i) stones += s.WaitingRow[i] == kStone;
    EXPECT_LE(stones, c.maxStones);  // two may land on the same cell
    EXPECT_GE(stones, c.maxStones > 0 ? 1 : 0);
  }
}

TEST_F(BoardGenerationTest, SpecialKindsMapToBombAndTheListsRemovers) {
  UseColours({2, 4, 6}, 3);
  // From kind 3 on, the list entry is kind - 2: kind 4 is entry 2, colour 4, so the cell gets 8 +
  // 4. Kinds 1 and 2 return false and leave the row as it was.
  struct Case {
    int kind;
    bool placed;
    int value;
  } cases[] = {{0, true, kAreaBomb}, {1, false, 0},    {2, false, 0},
               {3, true, 8 + 2},     {4, true, 8 + 4}, {5, true, 8 + 6}};
  for (const Case& c : cases) {
    for (int& entry : s.WaitingRow) entry = 0;
    EXPECT_EQ(game->PlaceSpecial(c.kind), c.placed) << "kind " << c.kind;
    int found = 0;
    for (int i = 1; i <= kBoardSize; ++i) {
      if (s.WaitingRow[i] != 0) {
        EXPECT_EQ(s.WaitingRow[i], c.value);
        ++found;
      }
    }
    EXPECT_EQ(found, c.placed ? 1 : 0);
  }
}

TEST_F(BoardGenerationTest, SpecialChanceHundredOffersASpecialEveryRowAndZeroAlmostNever) {
  // Counts the rows out of 2000 that hold a special. Six of the eight kinds place one, so chance
  // 100 should give about 1500, and 1380 to 1620 is accepted.
  auto rowsWithSpecials = [&](double chance) {
    int rows = 0;
    for (int i = 0; i < 2000; ++i) {
      UseColours({0, 1, 2, 3, 4}, 3);
      s.SpecialChance = chance;
      game->GenerateWaitingRow();
      bool special = false;
      for (int c = 1; c <= kBoardSize; ++c) special = special || s.WaitingRow[c] >= kFirstRemover;
      rows += special;
    }
    return rows;
  };
  // Every row calls for one; kinds 1 and 2 of the 5 + 3 kinds place nothing.
  EXPECT_NEAR(rowsWithSpecials(100), 2000 * 6 / 8, 120);
  // Chance 0 still places one when the draw of 0 ... 100 gives 0 (1 in 128).
  int rare = rowsWithSpecials(0);
  // About 2000 / 128 = 16 rows call for a special and six kinds in eight place one, so near 12 are
  // expected; 60 leaves wide room.
  EXPECT_GT(rare, 0);
  EXPECT_LT(rare, 60);
}

}  // namespace
}  // namespace quellmar
