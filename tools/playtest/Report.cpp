/*
 * Adds level outcomes into running sums and prints them as Markdown tables, forming percentages
 * and means only at printing. Difficulties and levels without runs are left out.
 */
#include "tools/playtest/Report.h"

namespace quellmar::playtest {

void LevelTally::Add(const LevelOutcome& outcome) {
  ++runs;
  survived += outcome.survived;
  seconds += outcome.durationMs / 1000.0;
  if (outcome.survived) survivedSeconds += outcome.durationMs / 1000.0;
  specialsArrived += outcome.specialsArrived;
  specialsFired += outcome.specialsFired;
}

void PlaytestReport::Print(std::FILE* out) const {
  static const char* const kNames[4] = {"", "easy", "medium", "hard"};
  for (int d = 1; d <= 3; ++d) {
    // Looks through all levels first, so that a difficulty without runs gets no heading.
    bool any = false;
    for (int level = 1; level <= 50; ++level) {
      any = any || tallies_[d][level][0].runs > 0 || tallies_[d][level][1].runs > 0;
    }
    if (!any) continue;
    std::fprintf(out,
                 "\n%s: survival %%, mean seconds of a won level, specials per level "
                 "(arrived / fired by a click)\n\n",
                 kNames[d]);
    std::fprintf(out, "| level | Action | s | specials | Strategy | s | specials |\n");
    std::fprintf(out, "|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int level = 1; level <= 50; ++level) {
      const LevelTally* modes = tallies_[d][level];
      if (modes[0].runs == 0 && modes[1].runs == 0) continue;
      std::fprintf(out, "| %d", level);
      for (int m = 0; m < 2; ++m) {
        const LevelTally& t = modes[m];
        if (t.runs == 0) {
          // Three separators, as in a filled group, keep the columns aligned when only the other
          // mode was played.
          std::fprintf(out, " | | | ");
          continue;
        }
        // Time is averaged over won runs, specials over all runs. With wins of 100, 110 and 120 s
        // and one loss, the row shows 75 percent and 110 s.
        double wonSeconds = t.survived == 0 ? 0 : t.survivedSeconds / t.survived;
        std::fprintf(out, " | %.0f | %.0f | %.1f / %.1f", t.SurvivalPercent(), wonSeconds,
                     static_cast<double>(t.specialsArrived) / t.runs,
                     static_cast<double>(t.specialsFired) / t.runs);
      }
      std::fprintf(out, " |\n");
    }
  }
}

}  // namespace quellmar::playtest
