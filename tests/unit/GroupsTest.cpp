#include <gtest/gtest.h>

#include "rules/BoardGeometry.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class GroupsTest : public GameFixture {
 protected:
  GroupsTest() { EnterPlayScreen(); }
  // Hover over a cell and press, as a frame followed by a left-button press does.
  void HoverAndClick(int row, int column) {
    s.MouseX = CellCenterX(column);
    s.MouseY = CellCenterY(row);
    game->UpdateHover(s.MouseX, s.MouseY);
    game->ClickBoard();
  }
  int MarkedCells(int cellState) const {
    int count = 0;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) count += s.State(r, c) == cellState;
    }
    return count;
  }
};

TEST_F(GroupsTest, FloodFillFollowsEqualNeighboursOnly) {
  SetBoard({"..1...........", "1111.2........", "1.21.2......33", "1.11122.....33"});
  EXPECT_EQ(game->FloodFill(13, 0), 11);  // the 1s around the 2 at (12, 2), not across it
  EXPECT_EQ(game->FloodFill(12, 2), 1);
  EXPECT_EQ(game->FloodFill(11, 5), 4);
  EXPECT_EQ(game->FloodFill(12, 12), 4);  // reaches the right edge and stops at the frame
}

TEST_F(GroupsTest, HoverMarksAGroupOfThreeAndNothingSmaller) {
  struct Case {
    std::initializer_list<const char*> board;
    int row, column;
    int groupSize, marked;
  } cases[] = {
      {{"222..........."}, 13, 1, 3, 3},
      {{"22............"}, 13, 0, 2, 0},  // a pair
      {{"###..........."}, 13, 0, 1, 0},  // stones never group
      {{"..............", ".............."}, 13, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SetBoard(c.board);
    s.HoverFrame = 7;
    game->UpdateHover(CellCenterX(c.column), CellCenterY(c.row));
    EXPECT_EQ(s.GroupSize, c.groupSize);
    EXPECT_EQ(MarkedCells(1), c.marked);
    EXPECT_EQ(s.HoverFrame, c.marked > 0 ? 7 : 0) << "the hover animation restarts off a group";
  }
}

TEST_F(GroupsTest, HoverHighlightsASpecialButDoesNotGroupIt) {
  SetBoard({"A*x..........."});
  for (int column = 0; column < 3; ++column) {
    SetBoard({"A*x..........."});
    game->UpdateHover(CellCenterX(column), CellCenterY(13));
    EXPECT_EQ(s.GroupSize, 1);
    EXPECT_EQ(s.State(13, column), 1);
    EXPECT_EQ(MarkedCells(1), 1);
  }
}

TEST_F(GroupsTest, ClickOnAPairOrAStoneDoesNothing) {
  for (const char* row : {"55............", "##............"}) {
    SetBoard({row});
    platform.ClearSoundCalls();
    HoverAndClick(13, 0);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(MarkedCells(2), 0);
    EXPECT_EQ(PlayCount("Sound\\sharik.wav"), 0);
    EXPECT_EQ(s.GroupSize, 0);
  }
}

TEST_F(GroupsTest, GroupScoresTheSquareOfItsSizeAndStartsItsRemoval) {
  struct Case {
    const char* row;
    int cells, points;
  } cases[] = {{"333...........", 3, 9}, {"333333333.....", 9, 81}, {"44444444444444", 14, 196}};
  for (const Case& c : cases) {
    SetBoard({c.row});
    s.Score = 0;
    platform.ClearSoundCalls();
    HoverAndClick(13, 0);
    EXPECT_EQ(s.Score, c.points);
    EXPECT_EQ(MarkedCells(2), c.cells);
    EXPECT_EQ(PlayCount("Sound\\sharik.wav"), 1);
  }
}

// A press acts on the group under it even when the pointer jumped there in the same batch
// of input, with no frame between to light it: a tap, a fast flick.
TEST_F(GroupsTest, APressAfterAJumpRemovesTheGroupUnderItNotTheOneLitBefore) {
  struct Case {
    const char* from;
    int x, y;
  } cases[] = {
      {"the 1s' group", CellCenterX(8), CellCenterY(13)},
      {"the side panel", 100, 200},
  };
  for (const Case& c : cases) {
    s.GameMode = kAction;
    s.Score = 0;
    s.StageCountdown = 10;  // no row comes in while the frames run
    s.TickBudget = 0;
    SetBoard({"........111222"});
    MoveMouse(c.x, c.y);
    RunFrame();
    platform.Post(plat::MouseMoveMessage(CellCenterX(12), CellCenterY(13), false));
    platform.Post(plat::LeftButtonMessage(true, CellCenterX(12), CellCenterY(13)));
    platform.Post(plat::LeftButtonMessage(false, CellCenterX(12), CellCenterY(13)));
    platform.DispatchPending();
    EXPECT_EQ(s.Score, 9) << "from " << c.from;
    for (int column = 8; column < kBoardSize; ++column) {
      EXPECT_EQ(s.State(13, column), column >= 11 ? kFirstRemovalFrame : kIdleCell)
          << "from " << c.from << ", column " << column;
    }
  }
}

TEST_F(GroupsTest, GroupOfTenShowsTheSuperBonusWhereThePointerIs) {
  SetBoard({"11111.........", "11111........."});
  HoverAndClick(13, 2);
  EXPECT_EQ(s.Score, 100);
  EXPECT_EQ(PlayCount("Sound\\sharik.wav"), 1);
  EXPECT_EQ(PlayCount("Sound\\Score.wav"), 1);
  EXPECT_TRUE(s.SuperBonusShown);
  EXPECT_STREQ(s.SuperBonusText, "100");
  EXPECT_EQ(s.SuperBonusAge, 0);
  EXPECT_EQ(s.SuperBonusX, CellCenterX(2));
  EXPECT_EQ(s.SuperBonusY, CellCenterY(13) > 420 ? 420 : CellCenterY(13));
}

TEST_F(GroupsTest, SuperBonusTextIsKeptInsideTheBoard) {
  struct Case {
    int mouseX, mouseY;
    int x, y;
  } cases[] = {
      {600, 440, 520, 420},  // clamped to the right and bottom
      {200, 300, 200, 300},  // 200 - 54 is beyond the 30-pixel strip
      {70, 300, 84, 300},    // 70 - 54 = 16 lies in the strip: pushed right of it
  };
  for (const Case& c : cases) {
    SetBoard({"66666.........", "66666........."});
    s.MouseX = c.mouseX;
    s.MouseY = c.mouseY;
    // Mark the group as the hover of the last frame did, wherever the pointer is now.
    game->UpdateHover(CellCenterX(0), CellCenterY(13));
    game->ClickBoard();
    EXPECT_EQ(s.SuperBonusX, c.x) << c.mouseX;
    EXPECT_EQ(s.SuperBonusY, c.y) << c.mouseY;
  }
}

TEST_F(GroupsTest, StrategyMovesBuyTicksAndTheRowsLastMoveBuysTheRemainder) {
  struct Case {
    int movesPerRow;
    std::vector<int> budgets;  // after each move, from 0
  } cases[] = {
      {3, {8, 16, 24, 33, 41}},
      {1, {25, 50, 75}},
      {0, {25, 50, 75}},  // a level file's 0 counts as one move per row
  };
  for (const Case& c : cases) {
    s.GameMode = kStrategy;
    s.MovesPerRow = c.movesPerRow;
    s.MoveCounter = 0;
    s.TickBudget = 0;
    for (int budget : c.budgets) {
      SetBoard({"222..........."});
      HoverAndClick(13, 0);
      EXPECT_EQ(s.TickBudget, budget) << "moves per row " << c.movesPerRow;
    }
  }
}

TEST_F(GroupsTest, ActionMovesBuyNoTicks) {
  s.GameMode = kAction;
  s.MovesPerRow = 3;
  s.TickBudget = 30;
  SetBoard({"222..........."});
  HoverAndClick(13, 0);
  EXPECT_EQ(s.TickBudget, 30);
}

TEST_F(GroupsTest, ARowDropShiftsThePointerOneColumnLeft) {
  SetBoard({"111.22........"});
  s.DropSettle = 30;  // the frame after a drop, and a whole pending game over
  game->UpdateHover(CellCenterX(4), CellCenterY(13));
  EXPECT_EQ(s.GroupSize, 1) << "cell 3 is empty";
  game->UpdateHover(CellCenterX(3), CellCenterY(13));
  EXPECT_EQ(s.GroupSize, 3) << "the pointer over cell 3 reads cell 2";
}

TEST_F(GroupsTest, StripsLeftOfAndAboveTheBoardMapToTheFirstColumnAndRow) {
  SetBoard({"777...........", "777..........."});
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 14; ++c) s.Cell(r, c) = r == 0 && c < 3 ? 5 : kEmpty;
  }
  game->UpdateHover(170, 5);  // truncation towards zero: (170-190)/30 = 0
  EXPECT_EQ(s.GroupSize, 3);
}

TEST_F(GroupsTest, AnyGroupAvailableIgnoresGroupsOnlyInRowZero) {
  SetBoard({});
  s.Cell(0, 0) = s.Cell(0, 1) = s.Cell(0, 2) = 3;
  EXPECT_FALSE(game->AnyGroupAvailable());
  s.Cell(1, 2) = 3;  // the same group now reaches row 1
  EXPECT_TRUE(game->AnyGroupAvailable());
  SetBoard({"12121212121212", "21212121212121"});
  EXPECT_FALSE(game->AnyGroupAvailable());
  s.State(13, 0) = 4;  // a cell being removed still counts as its colour
  s.Cell(12, 1) = 1;
  EXPECT_TRUE(game->AnyGroupAvailable());
}

TEST_F(GroupsTest, GroupableCellNeedsTwoEqualNeighboursStonesIncluded) {
  SetBoard({".#............", "###.4.........", ".#..44........"});
  EXPECT_TRUE(game->IsGroupableCell(12, 1));  // four stones around
  EXPECT_TRUE(game->IsGroupableCell(13, 4));  // two gems: up and right
  EXPECT_FALSE(game->IsGroupableCell(13, 5));
  EXPECT_FALSE(game->IsGroupableCell(12, 3));  // empty
}

TEST_F(GroupsTest, MissedClicksOnLevelOneCountOnlyOverTheBoard) {
  SetBoard({"12............"});
  s.HintFirstMove = true;
  s.MissClicks = 0;
  HoverAndClick(13, 0);
  EXPECT_EQ(s.MissClicks, 1);
  s.MouseX = 100;  // the side panel
  game->ClickBoard();
  EXPECT_EQ(s.MissClicks, 1);
}

}  // namespace
}  // namespace quellmar
