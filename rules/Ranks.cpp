#include "app/Game.h"

namespace quellmar {

namespace {

// Score thresholds of ranks 1 (best) to 10 per game mode; below the last one the rank is 11.
constexpr int kRankThresholds[4][10] = {
    {},
    {125000, 75000, 50000, 25000, 15000, 8000, 5000, 3000, 2000, 1000},     // Action
    {125000, 75000, 50000, 25000, 15000, 8000, 5000, 3000, 2000, 1000},     // Strategy
    {150000, 100000, 65000, 40000, 25000, 15000, 10000, 6000, 4000, 2000},  // Puzzle
};

}  // namespace

int Game::RankFromScore(int score) const {
  int mode = (S.GameMode >= kAction && S.GameMode <= kPuzzle) ? S.GameMode : kAction;
  int rank = 11;
  for (int i = 9; i >= 0; --i) {
    if (score >= kRankThresholds[mode][i]) rank = i + 1;
  }
  return rank;
}

int Game::UpdateRank() {
  int rank = RankFromScore(S.Score);
  if (S.ScreenId == PlayScreen && rank != S.CurrentRank) {
    PlaySound(RankSound, false);
    S.PreviousRank = S.CurrentRank;
    S.RankShowing = true;
    ShowRankAnnouncement();
  }
  return rank;
}

}  // namespace quellmar
