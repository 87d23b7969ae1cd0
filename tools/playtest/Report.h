// The playtest's table: per difficulty, level and mode, how often the bot survives, how
// long a level lasts and how many specials come and get used.
#pragma once

#include <cstdio>
#include <vector>

#include "tools/playtest/Bot.h"

namespace quellmar::playtest {

struct LevelTally {
  int runs = 0;
  int survived = 0;
  double seconds = 0;          // summed over all runs
  double survivedSeconds = 0;  // summed over the runs that survived
  int specialsArrived = 0;
  int specialsFired = 0;

  void Add(const LevelOutcome& outcome);
  double SurvivalPercent() const { return runs == 0 ? 0 : 100.0 * survived / runs; }
};

// Tallies indexed by difficulty 1 ... 3, level 1 ... 50 and mode (Action, Strategy).
class PlaytestReport {
 public:
  LevelTally& At(int difficulty, int level, int mode) {
    return tallies_[difficulty][level][mode == kStrategy ? 1 : 0];
  }
  // One Markdown table per difficulty that has runs.
  void Print(std::FILE* out) const;

 private:
  LevelTally tallies_[4][51][2];
};

}  // namespace quellmar::playtest
