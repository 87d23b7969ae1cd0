/*
 * Checks how scores become ranks and how a rise is announced during play. RankFromScore only looks
 * up the rank for the current mode, while UpdateRank compares it with the rank held, opens the
 * announcement on a rise and returns the rank for the caller to store. The announcement uses the
 * level-up panel without changing the screen stack, so closing it leads back to play.
 */
#include <gtest/gtest.h>

#include "rules/BoardGeometry.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

using RanksTest = GameFixture;

// Lower numbers are better, and 11 means that no threshold is reached, as with a negative score.
// The mode must be set before the lookup: 2000 points are rank 9 in action but rank 10 in puzzle.
TEST_F(RanksTest, ThresholdsPerMode) {
  struct Case {
    int mode, score, rank;
  } cases[] = {
      {kAction, 0, 11},     {kAction, 999, 11},   {kAction, 1000, 10},  {kAction, 2000, 9},
      {kAction, 3100, 8},   {kAction, 124999, 2}, {kAction, 125000, 1}, {kAction, 2000000, 1},
      {kStrategy, 8000, 6}, {kStrategy, 7999, 7}, {kPuzzle, 2000, 10},  {kPuzzle, 1999, 11},
      {kPuzzle, 150000, 1}, {kPuzzle, 149999, 2}, {kAction, -5, 11},
  };
  for (const Case& c : cases) {
    s.GameMode = c.mode;
    EXPECT_EQ(game->RankFromScore(c.score), c.rank) << "mode " << c.mode << " score " << c.score;
  }
}

TEST_F(RanksTest, ARiseDuringPlayIsAnnouncedOnceAndOkResumesPlay) {
  // The second case passes the thresholds at 1000, 2000 and 3000 in one go and must still give a
  // single announcement, for rank 8.
  struct Case {
    int from, to, rank;
  } cases[] = {{990, 1010, 10}, {900, 3100, 8}};
  for (const Case& c : cases) {
    s.GameMode = kAction;
    s.ScreenId = PlayScreen;
    s.StackTop = 2;
    s.ScreenStack[2] = PlayScreen;
    s.Score = c.from;
    s.CurrentRank = game->RankFromScore(c.from);
    s.RankShowing = false;
    platform.ClearSoundCalls();
    s.Score = c.to;
    s.CurrentRank = game->UpdateRank();
    EXPECT_EQ(s.CurrentRank, c.rank);
    EXPECT_EQ(s.PreviousRank, 11);
    EXPECT_TRUE(s.RankShowing);
    EXPECT_EQ(s.ScreenId, LevelUpPanel);
    EXPECT_EQ(s.ScreenStack[2], PlayScreen) << "the stack keeps the game";
    EXPECT_EQ(PlayCount("Sound\\Rank.wav"), 1);
    // The rank stored by the first call equals the one found now, so nothing is announced.
    s.CurrentRank = game->UpdateRank();
    EXPECT_EQ(PlayCount("Sound\\Rank.wav"), 1) << "announced once";

    // The board is blocked; only the announcement's OK button acts.
    MoveMouse(100, 380);  // over the border's quit button
    platform.Post(plat::LeftButtonMessage(true, 100, 380));
    platform.Post(plat::LeftButtonMessage(false, 100, 380));
    platform.DispatchPending();
    EXPECT_EQ(s.ScreenId, LevelUpPanel);
    Click(400, 310);
    EXPECT_EQ(s.ScreenId, PlayScreen);
    EXPECT_FALSE(s.RankShowing);
    EXPECT_EQ(s.StackTop, 2);
  }
}

// The announcement stops play, so every way a player expects to close it does: its OK
// button, Enter, Space, or a click anywhere on the board. None of them also plays a move.
TEST_F(RanksTest, TheAnnouncementClosesByOkEnterSpaceOrABoardClickAndPlaysNothing) {
  struct Case {
    const char* way;
    int key;           // 0: a click at x, y instead
    int x = 0, y = 0;  // the board click lands on the 2s' group
  } cases[] = {
      {"OK", 0, 400, 310},
      {"Enter", plat::VK_RETURN},
      {"Space", plat::VK_SPACE},
      {"Escape", plat::VK_ESCAPE},
      {"a click on a group", 0, CellCenterX(12), CellCenterY(13)},
      {"a click on the board's corner", 0, CellCenterX(0), CellCenterY(0)},
  };
  for (const Case& c : cases) {
    EnterPlayScreen();
    s.GameMode = kAction;
    s.RankShowing = false;
    s.StageCountdown = 10;  // no row comes in while the frames run
    s.TickBudget = 0;
    // The 1s fill columns 8 to 10 of the bottom row and the 2s columns 11 to 13. Removing the 1s
    // brings 995 to 1004 points, and the 2s stay as the group that a closing click might wrongly
    // take.
    SetBoard({"........111222"});
    s.Score = 995;
    Click(CellCenterX(8), CellCenterY(13));  // nine points: rank 10 from 1000
    ASSERT_TRUE(s.RankShowing) << c.way;
    ASSERT_EQ(s.ScreenId, LevelUpPanel) << c.way;
    Key('A');
    ASSERT_TRUE(s.RankShowing) << c.way << ": any other key leaves it open";

    if (c.key != 0) {
      Key(c.key);
    } else {
      Click(c.x, c.y);
    }
    EXPECT_FALSE(s.RankShowing) << c.way;
    EXPECT_EQ(s.ScreenId, PlayScreen) << c.way << ": not paused";
    EXPECT_EQ(platform.MinimizeCount(), 0) << c.way << ": nor minimised";
    EXPECT_EQ(s.StackTop, 1) << c.way;
    // A frame has to run first, so that a move started by the closing click would show in the
    // score or in the cells.
    RunFrame();
    EXPECT_EQ(s.Score, 1004) << c.way << ": the closing click removes no group";
    for (int column = 11; column < kBoardSize; ++column) {
      EXPECT_FALSE(IsRemoving(s.State(13, column))) << c.way << ", column " << column;
    }
  }
}

TEST_F(RanksTest, TheLevelWonPanelTakesNoKeys) {
  EnterPlayScreen();
  game->ReplaceScreen(LevelUpPanel);
  // The won level and the rank announcement share one panel, and this flag tells them apart. When
  // it is false, the keys that close an announcement must do nothing.
  s.RankShowing = false;
  s.EndPanelStage = 2;
  for (int key : {plat::VK_RETURN, plat::VK_SPACE}) {
    Key(key);
    EXPECT_EQ(s.ScreenId, LevelUpPanel);
    EXPECT_EQ(s.EndPanelStage, 2);
  }
}

TEST_F(RanksTest, LevelStartsNeverAnnounce) {
  LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  s.GameMode = kAction;
  // Under action rules 50000 points are rank 3, so with rank 11 held a check before the score is
  // reset would announce a rise.
  s.Score = 50000;
  s.CurrentRank = 11;
  game->PushScreen(LevelIntro);
  game->StartGame(3);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(s.CurrentRank, 11);
  EXPECT_FALSE(s.RankShowing);
  EXPECT_EQ(PlayCount("Sound\\Rank.wav"), 0);
}

}  // namespace
}  // namespace quellmar
