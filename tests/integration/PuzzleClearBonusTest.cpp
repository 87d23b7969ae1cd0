// The board-cleared bonus of a Puzzle level, played through window messages and the clock.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class PuzzleClearBonusTest : public GameFixture {
 protected:
  PuzzleClearBonusTest() { s.Difficulty = 1; }

  // Runs frames until the level's end panel is up, answering a rank announcement as a player
  // does; false when it did not open within the frames given.
  bool RunToEndPanel(int maxFrames) {
    return RunUntil(
        [&] {
          if (s.RankShowing) Click(400, 316);
          return !s.RankShowing && s.ScreenId != PlayScreen;
        },
        maxFrames);
  }
};

TEST_F(PuzzleClearBonusTest, EmptyingTheBoardPaysTheBonusOnceAndThenTheLevelEnds) {
  struct Case {
    int level;
    const char* layout;
    int groupsScore, panel;
  } cases[] = {{2, "1 1 1\n", 9, LevelUpPanel}, {10, "2 2 2 2\n", 16, GameCompletePanel}};
  for (const Case& c : cases) {
    WriteFile(("Data\\" + std::to_string(c.level) + "_1.txt").c_str(), c.layout);
    s.Score = 0;
    StartPlaying(kPuzzle, c.level);
    // The layout's one line falls to the bottom row before it can be clicked.
    auto restingInBottomRow = [&] {
      int resting = 0;
      for (int column = 0; column < kBoardSize; ++column) {
        if (s.Cell(13, column) >= 0 && s.FallOffset[13][column] == 0) ++resting;
      }
      return resting * resting == c.groupsScore;
    };
    ASSERT_TRUE(RunUntil(restingInBottomRow, 200)) << "level " << c.level;
    platform.ClearSoundCalls();
    Click(CellCenterX(0), CellCenterY(13));
    ASSERT_EQ(s.Score, c.groupsScore) << "level " << c.level;

    ASSERT_TRUE(RunToEndPanel(1000)) << "level " << c.level;
    EXPECT_EQ(s.ScreenId, c.panel);
    EXPECT_EQ(s.Score, c.groupsScore + 5000);
    EXPECT_EQ(PlayCount("Sound\\SuperBonus.wav"), 1);
    EXPECT_EQ(PlayCount("Sound\\win.wav"), 1);
    EXPECT_LT(s.BonusX, 190) << "the number has flown off before the panel opened";

    RunFrames(100);
    EXPECT_EQ(s.Score, c.groupsScore + 5000) << "paid once";
    EXPECT_EQ(PlayCount("Sound\\SuperBonus.wav"), 1);
  }
}

}  // namespace
}  // namespace quellmar
