// quellmar_playtest: plays every Action and Strategy level with the bot over many seeds and
// prints how often it survives. Options:
//   --game-dir DIR     the folder whose Data holds the level files (default: the sources)
//   --seeds N          runs per level and mode (default 100)
//   --difficulty D     1, 2 or 3 (default all)
//   --levels A-B       (default 1-50)
//   --mode M           action or strategy (default both)
//   --threads N        (default: one per core)
//   --watch D:L:M:S    play one level (difficulty, level, mode 1 or 2, seed) and print the
//                      board whenever a row drops, then the outcome
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tools/playtest/BoardText.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Report.h"

using namespace quellmar;
using namespace quellmar::playtest;

namespace {

// The game's loop runs about 100 passes a second; the rows' clock sees that granularity.
constexpr uint32_t kFrameMs = 10;

struct Options {
  std::string gameDir = QUELLMAR_SOURCE_DIR;
  int seeds = 100;
  int firstDifficulty = 1, lastDifficulty = 3;
  int firstLevel = 1, lastLevel = 50;
  int firstMode = kAction, lastMode = kStrategy;
  int threads = 0;
  bool watch = false;
  int watchDifficulty = 1, watchLevel = 1, watchMode = kAction;
  unsigned watchSeed = 1;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const char* name = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr) return false;
    ++i;
    if (std::strcmp(name, "--game-dir") == 0) {
      o.gameDir = value;
    } else if (std::strcmp(name, "--seeds") == 0) {
      o.seeds = std::atoi(value);
    } else if (std::strcmp(name, "--difficulty") == 0) {
      o.firstDifficulty = o.lastDifficulty = std::atoi(value);
    } else if (std::strcmp(name, "--levels") == 0) {
      if (std::sscanf(value, "%d-%d", &o.firstLevel, &o.lastLevel) != 2) return false;
    } else if (std::strcmp(name, "--mode") == 0) {
      o.firstMode = o.lastMode = std::strcmp(value, "strategy") == 0 ? kStrategy : kAction;
    } else if (std::strcmp(name, "--threads") == 0) {
      o.threads = std::atoi(value);
    } else if (std::strcmp(name, "--watch") == 0) {
      o.watch = std::sscanf(value, "%d:%d:%d:%u", &o.watchDifficulty, &o.watchLevel, &o.watchMode,
                            &o.watchSeed) == 4;
      if (!o.watch) return false;
    } else {
      return false;
    }
  }
  return o.seeds > 0 && o.firstDifficulty >= 1 && o.lastDifficulty <= 3 && o.firstLevel >= 1 &&
         o.lastLevel <= 50 && o.firstLevel <= o.lastLevel;
}

int Watch(const Options& o) {
  HeadlessSession session(o.gameDir, o.watchSeed, kFrameMs);
  if (!session.StartLevel(o.watchMode, o.watchDifficulty, o.watchLevel)) {
    std::fprintf(stderr, "the level did not start\n");
    return 1;
  }
  const uint32_t start = session.NowMs();
  auto show = [&](HeadlessSession& watched, bool rowDropped) {
    const GameState& s = watched.State();
    if (!rowDropped) return;
    std::printf("%.1f s, rows left %d, score %d\n%s\n", (watched.NowMs() - start) / 1000.0,
                s.RowsLeft, s.Score, BoardText(s).c_str());
  };
  std::printf("start\n%s\n", BoardText(session.State()).c_str());
  LevelOutcome outcome = PlayLevel(session, show);
  std::printf(
      "%s after %.1f s: %d rows, %d clicks, score %d, specials %d arrived, %d fired by a click\n",
      outcome.survived ? "won" : "lost", outcome.durationMs / 1000.0, outcome.rowsSettled,
      outcome.clicks, session.State().Score, outcome.specialsArrived, outcome.specialsFired);
  return 0;
}

struct Job {
  int difficulty, level, mode;
  unsigned seed;
  LevelOutcome outcome;
  bool started = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: see the comment at the top of tools/playtest/main.cpp\n");
    return 2;
  }
  if (o.watch) return Watch(o);

  std::vector<Job> jobs;
  for (int d = o.firstDifficulty; d <= o.lastDifficulty; ++d) {
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
      for (int mode = o.firstMode; mode <= o.lastMode; ++mode) {
        // Every level gets its own seeds, so neighbouring levels are not the same games.
        for (int k = 1; k <= o.seeds; ++k) {
          unsigned seed = static_cast<unsigned>(k + 1000 * (level + 100 * d));
          jobs.push_back(Job{d, level, mode, seed, {}});
        }
      }
    }
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      Job& job = jobs[i];
      HeadlessSession session(o.gameDir, job.seed, kFrameMs);
      job.started = session.StartLevel(job.mode, job.difficulty, job.level);
      if (job.started) job.outcome = PlayLevel(session);
    }
  };
  int threads = o.threads > 0 ? o.threads : static_cast<int>(std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (int t = 0; t < (threads > 0 ? threads : 1); ++t) pool.emplace_back(work);
  for (std::thread& thread : pool) thread.join();

  PlaytestReport report;
  int failedStarts = 0;
  for (const Job& job : jobs) {
    if (!job.started) {
      ++failedStarts;
      continue;
    }
    report.At(job.difficulty, job.level, job.mode).Add(job.outcome);
  }
  report.Print(stdout);
  if (failedStarts > 0) std::fprintf(stderr, "%d runs did not start\n", failedStarts);
  return failedStarts > 0 ? 1 : 0;
}
