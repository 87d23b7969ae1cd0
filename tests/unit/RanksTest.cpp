#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

using RanksTest = GameFixture;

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

TEST_F(RanksTest, LevelStartsNeverAnnounce) {
  LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  s.GameMode = kAction;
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
