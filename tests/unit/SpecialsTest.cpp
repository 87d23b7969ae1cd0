/*
 * Tests how special cells fire and what they remove, score and play, together with the bonus for
 * an empty board. Most tests lay out a board, mark a special by setting its state to 1 as the
 * hover would, and call ActivateSpecials, which moves the affected cells to state 2 without
 * emptying them yet. The click tests take the full path instead, where UpdateHover must come
 * before ClickBoard. Score, cell states and the sound record are then compared.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class SpecialsTest : public GameFixture {
 protected:
  SpecialsTest() { EnterPlayScreen(); }
  int CellsInRemoval() const {
    int count = 0;
    // State 1 is merely the hover mark, so counting starts at 2.
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) count += s.State(r, c) >= 2;
    }
    return count;
  }
};

TEST_F(SpecialsTest, AColourRemoverTakesEveryGemOfItsColourAndOnePointEach) {
  // The strings fill the bottom of the board, the last one being row 13. Rows 11 and 12 hold 14 +
  // 4 gems of colour 2, and overwriting one leaves 17.
  SetBoard({"22222222222222", "2222C.........", "1113.........."});
  ASSERT_EQ(CountCells(2), 18);
  s.Cell(12, 0) = 3;   // 17 gems of colour 2 are left
  s.State(12, 4) = 1;  // the remover of colour 2, marked by the hover
  EXPECT_TRUE(game->ActivateSpecials());
  EXPECT_EQ(s.Score, 17);
  EXPECT_EQ(CellsInRemoval(), 18) << "17 gems and the remover itself";
  EXPECT_EQ(s.State(13, 0), 0) << "other colours stay";
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 1);
}

TEST_F(SpecialsTest, AnAreaBombClearsItsSquareInsideTheBoardStonesIncluded) {
  SetBoard({});
  for (int r = 0; r < 14; ++r) {
    // Stones and gems of colour 4 alternate like a chessboard, so the square is sure to contain
    // both.
    for (int c = 0; c < 14; ++c) s.Cell(r, c) = (r * 3 + c) % 2 == 0 ? kStone : 4;
  }
  s.Cell(13, 0) = kAreaBomb;
  s.State(13, 0) = 1;
  EXPECT_TRUE(game->ActivateSpecials());
  EXPECT_EQ(s.Score, 25);
  EXPECT_EQ(CellsInRemoval(), 25);
  // The bomb reaches four cells each way. From the corner (13, 0) that leaves rows 9 to 13 and
  // columns 0 to 4, 25 cells, and the bomb itself scores as one of them.
  for (int r = 9; r <= 13; ++r) {
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(s.State(r, c), 2) << r << "," << c;
  }
  EXPECT_EQ(s.State(8, 0), 0);
  EXPECT_EQ(s.State(13, 5), 0);
}

TEST_F(SpecialsTest, APlainSpecialRemovesOnlyItselfWithTheBombSound) {
  SetBoard({"x111..........", "y111.........."});
  // Row 13 is the second string, so this fires the y; the x above it must stay.
  s.State(13, 0) = 1;
  EXPECT_TRUE(game->ActivateSpecials());
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(CellsInRemoval(), 1);
  EXPECT_EQ(PlayCount("Sound\\bomb.wav"), 1);
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 0);
}

TEST_F(SpecialsTest, SpecialsCaughtByAnotherDoNotFireAndTheLastFiredPicksTheSound) {
  SetBoard({"*x............", "A1............"});
  s.State(12, 0) = 1;  // the bomb
  s.State(13, 0) = 0;  // the remover is only caught
  EXPECT_TRUE(game->ActivateSpecials());
  EXPECT_EQ(s.Score, 4) << "bomb, plain special, remover and the gem";
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 1);
  // The remover at (12, 0) comes before the plain special at (13, 5) whether the board is walked
  // by rows or by columns.
  SetBoard({"F.............", "1....x........"});
  s.State(12, 0) = 1;  // a remover of colour 5 fires first ...
  s.State(13, 5) = 1;  // ... and a plain special out of its reach fires after it
  platform.ClearSoundCalls();
  game->ActivateSpecials();
  EXPECT_EQ(PlayCount("Sound\\bomb.wav"), 1) << "the plain special was met last";
  EXPECT_EQ(PlayCount("Sound\\smash.wav"), 0);
}

TEST_F(SpecialsTest, ClickingAStoneFiresNothing) {
  SetBoard({"#............."});
  s.MouseX = CellCenterX(0);
  s.MouseY = CellCenterY(13);
  game->UpdateHover(s.MouseX, s.MouseY);
  game->ClickBoard();
  EXPECT_EQ(CellsInRemoval(), 0);
  EXPECT_TRUE(platform.SoundCalls().empty());
}

TEST_F(SpecialsTest, AFiredSpecialCountsAsAStrategyMove) {
  s.GameMode = kStrategy;
  s.MovesPerRow = 5;
  // Starting from 0 makes it clear that the 5 comes from MovesPerRow.
  s.TickBudget = 0;
  SetBoard({"x............."});
  s.MouseX = CellCenterX(0);
  s.MouseY = CellCenterY(13);
  game->UpdateHover(s.MouseX, s.MouseY);
  game->ClickBoard();
  EXPECT_EQ(s.TickBudget, 5);
}

TEST_F(SpecialsTest, ExplodeBoardRemovesGemsAndStonesAndDropsSpecialsAtOnce) {
  SetBoard({"1#*A.x........"});
  game->ExplodeBoard();
  EXPECT_EQ(s.State(13, 0), 2);
  EXPECT_EQ(s.State(13, 1), 2);
  // The gem and the stone are still in their cells while being removed, but the three specials are
  // already gone.
  EXPECT_EQ(BoardRow(13), "1#............");
}

TEST_F(SpecialsTest, EmptyingTheBoardPaysFiveThousandOncePerArmedRow) {
  s.GameMode = kAction;
  s.ClearBonusArmed = true;
  SetBoard({});
  game->TestBoardCleared();
  EXPECT_EQ(s.Score, 5000);
  EXPECT_TRUE(s.BonusFlying);
  EXPECT_EQ(s.BonusX, 390);
  EXPECT_EQ(s.BonusY, 300);
  EXPECT_EQ(PlayCount("Sound\\SuperBonus.wav"), 1);
  // Ending the flight leaves the disarmed flag as the reason why the second call pays nothing.
  s.BonusFlying = false;
  game->TestBoardCleared();
  EXPECT_EQ(s.Score, 5000) << "not armed again until a row has settled";
  // Armed again, so the screen alone is what prevents the payment.
  s.ClearBonusArmed = true;
  s.ScreenId = LevelUpPanel;
  game->TestBoardCleared();
  EXPECT_EQ(s.Score, 5000) << "only on the game screen";
}

TEST_F(SpecialsTest, TheBonusPictureFliesUpLeftForAHundredAndOneSteps) {
  s.BonusFlying = true;
  s.BonusX = 390;
  s.BonusY = 300;
  int steps = 0;
  // The limit of 500 keeps a flight that never ends from hanging the test.
  while (s.BonusFlying && steps < 500) {
    game->StepFlyingBonus();
    ++steps;
  }
  // Each step moves 2 pixels left and 2 up. After 100 steps the picture is at (190, 100) and still
  // flying; the next step takes it to (188, 98) and ends the flight.
  EXPECT_EQ(steps, 101);
  EXPECT_EQ(s.BonusX, 188);
  EXPECT_EQ(s.BonusY, 98);
}

TEST_F(SpecialsTest, SpecialChanceFollowsTheLevelFileEveryFrame) {
  // The chance is the last field of the level line, the 37.
  LoadLevels("1;1;10;3;0;3;0,1,2;0;0;5000;4;0;0;37;\n");
  s.CurrentLevel = 1;
  s.Difficulty = 2;
  game->RefreshSpecialChance();
  EXPECT_DOUBLE_EQ(s.SpecialChance, 37.0);
}

}  // namespace
}  // namespace quellmar
