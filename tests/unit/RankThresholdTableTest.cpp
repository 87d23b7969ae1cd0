// Every threshold of the three rank tables: the score on a threshold reaches its rank, one
// point less stays a rank lower.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

using RankThresholdTableTest = GameFixture;

TEST_F(RankThresholdTableTest, EveryThresholdOfEveryModeIsReachedExactlyOnIt) {
  struct Table {
    int mode;
    int thresholds[10];  // ranks 1 (best) to 10
  } tables[] = {
      {kAction, {125000, 75000, 50000, 25000, 15000, 8000, 5000, 3000, 2000, 1000}},
      {kStrategy, {125000, 75000, 50000, 25000, 15000, 8000, 5000, 3000, 2000, 1000}},
      {kPuzzle, {150000, 100000, 65000, 40000, 25000, 15000, 10000, 6000, 4000, 2000}},
  };
  for (const Table& table : tables) {
    s.GameMode = table.mode;
    for (int i = 0; i < 10; ++i) {
      const int rank = i + 1;
      EXPECT_EQ(game->RankFromScore(table.thresholds[i]), rank)
          << "mode " << table.mode << " on the threshold of rank " << rank;
      EXPECT_EQ(game->RankFromScore(table.thresholds[i] - 1), rank + 1)
          << "mode " << table.mode << " one below the threshold of rank " << rank;
    }
  }
}

// During play the announcement keeps the rank held before for the frame's badge.
TEST_F(RankThresholdTableTest, AnAnnouncementRemembersTheRankBeforeIt) {
  struct Case {
    int from, to, previous, reached;
  } cases[] = {{2999, 3000, 9, 8}, {4999, 8000, 8, 6}, {124999, 125000, 2, 1}};
  for (const Case& c : cases) {
    EnterPlayScreen();
    s.RankShowing = false;
    s.Score = c.from;
    s.CurrentRank = game->RankFromScore(c.from);
    s.Score = c.to;
    s.CurrentRank = game->UpdateRank();
    EXPECT_EQ(s.PreviousRank, c.previous) << c.from << " to " << c.to;
    EXPECT_EQ(s.CurrentRank, c.reached) << c.from << " to " << c.to;
  }
}

}  // namespace
}  // namespace quellmar
