// quellmar_puzzles: makes and checks the Puzzle layouts.
//   generate [--only D:L] [--candidates N]
//       builds N candidates (default 24, which made the shipped layouts) for every Puzzle
//       level or the one given, keeps the one whose share of random games that win is
//       nearest the level's aim, and writes Data/<level>_<difficulty>.txt and the search's
//       solution as tools/puzzles/solutions/<level>_<difficulty>.txt
//   solve D:L [--nodes N]
//       searches the stored layout for a solution and prints it
// Layouts are read from and written to the source tree.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/PuzzleLevels.h"
#include "tools/puzzles/ReverseBuilder.h"
#include "tools/puzzles/Solver.h"

using namespace quellmar;
using namespace quellmar::puzzles;

namespace {

constexpr int kRandomGames = 300;
constexpr long kSearchBudget = 2000000;

struct LevelAim {
  BuildPlan plan;
  double winShare;  // of random games
};

double Between(double from, double to, double t) { return from + (to - from) * t; }

// More colours, fuller boards and fewer ways out with every level and difficulty.
LevelAim AimFor(int difficulty, int level) {
  double t = static_cast<double>(level - 1) / (quellmar::kLastPuzzleLevel[difficulty] - 1);
  auto logBetween = [&](double from, double to) {
    return std::exp(Between(std::log(from), std::log(to), t));
  };
  switch (difficulty) {
    case 1:
      return {{level <= 5 ? 3 : 4, static_cast<int>(Between(30, 84, t))}, logBetween(0.5, 0.1)};
    case 2:
      return {{level <= 7 ? 4 : 5, static_cast<int>(Between(64, 130, t))}, logBetween(0.12, 0.02)};
    default:
      return {{level <= 8 ? 5 : (level <= 16 ? 6 : 7), static_cast<int>(Between(104, 160, t))},
              logBetween(0.03, 0.002)};
  }
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Candidate {
  Construction built;
  double winShare = -1;
  SolveResult solution;  // found by the search, not taken from the construction
};

// A candidate counts only when its file, read by the game, gives the built board, the
// built clicks empty it, and the search finds a way of its own.
bool Confirm(const std::string& folder, int difficulty, int level, Candidate& candidate,
             std::mt19937& random) {
  WriteText(std::filesystem::path(folder) / "Data" / LayoutFileName(level, difficulty),
            LayoutText(candidate.built.layout));
  PuzzleBench bench(folder);
  if (!bench.Load(level, difficulty) || bench.Snapshot() != candidate.built.layout) return false;
  if (!Replays(bench, candidate.built.clicks)) return false;
  bench.Load(level, difficulty);
  candidate.winShare = RandomSuccess(bench, kRandomGames, random);
  candidate.solution = Solve(bench, kSearchBudget);
  return candidate.solution.solved;
}

double Distance(double share, double aim) {
  return std::fabs(std::log(share + 0.001) - std::log(aim));
}

// Nearer the aim is better; between equals, the one the search found harder.
bool Better(const Candidate& a, const Candidate& b, double aim) {
  double da = Distance(a.winShare, aim);
  double db = Distance(b.winShare, aim);
  if (da != db) return da < db;
  return a.solution.nodes > b.solution.nodes;
}

int Generate(const std::filesystem::path& source, int onlyDifficulty, int onlyLevel,
             int candidates) {
  struct Job {
    int difficulty, level;
    Candidate best;
    bool found = false;
  };
  std::vector<Job> jobs;
  for (int d = 1; d <= 3; ++d) {
    for (int level = 1; level <= quellmar::kLastPuzzleLevel[d]; ++level) {
      if (onlyDifficulty != 0 && (d != onlyDifficulty || level != onlyLevel)) continue;
      jobs.push_back(Job{d, level, {}, false});
    }
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    char pattern[] = "/tmp/quellmar-puzzles-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) return;
    std::filesystem::create_directories(std::string(folder) + "/Data");
    for (size_t i = next++; i < jobs.size(); i = next++) {
      Job& job = jobs[i];
      LevelAim aim = AimFor(job.difficulty, job.level);
      std::mt19937 random(static_cast<unsigned>(job.difficulty * 1000 + job.level));
      for (int k = 0; k < candidates; ++k) {
        Candidate candidate;
        if (!BuildLayout(aim.plan, random, candidate.built)) continue;
        if (!Confirm(folder, job.difficulty, job.level, candidate, random)) continue;
        if (!job.found || Better(candidate, job.best, aim.winShare)) {
          job.best = candidate;
          job.found = true;
        }
      }
    }
    std::filesystem::remove_all(folder);
  };
  std::vector<std::thread> pool;
  unsigned threads = std::thread::hardware_concurrency();
  for (unsigned t = 0; t < (threads > 0 ? threads : 1); ++t) pool.emplace_back(work);
  for (std::thread& thread : pool) thread.join();

  int missing = 0;
  for (const Job& job : jobs) {
    if (!job.found) {
      std::fprintf(stderr, "%d_%d: no candidate held\n", job.level, job.difficulty);
      ++missing;
      continue;
    }
    std::string name = LayoutFileName(job.level, job.difficulty);
    WriteText(source / "Data" / name, LayoutText(job.best.built.layout));
    WriteText(source / "tools" / "puzzles" / "solutions" / name,
              SolutionText(job.best.solution.clicks));
    LevelAim aim = AimFor(job.difficulty, job.level);
    std::printf(
        "%s: %d colours, %d gems, %zu clicks, random games won %.1f %% (aim %.1f %%), "
        "search %ld clicks\n",
        name.c_str(), aim.plan.colours, job.best.built.cells, job.best.solution.clicks.size(),
        100 * job.best.winShare, 100 * aim.winShare, job.best.solution.nodes);
  }
  return missing == 0 ? 0 : 1;
}

int SolveStored(const std::filesystem::path& source, int difficulty, int level, long nodes) {
  PuzzleBench bench(source.string());
  if (!bench.Load(level, difficulty)) {
    std::fprintf(stderr, "no layout %s\n", LayoutFileName(level, difficulty).c_str());
    return 1;
  }
  std::printf("%s\n", bench.Text().c_str());
  SolveResult result = Solve(bench, nodes);
  std::printf("%s after %ld boards\n", result.solved ? "solved" : "not solved", result.nodes);
  if (result.solved) std::printf("%s", SolutionText(result.clicks).c_str());
  return result.solved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source = QUELLMAR_SOURCE_DIR;
  if (argc < 2) {
    std::fprintf(stderr, "usage: see the comment at the top of tools/puzzles/main.cpp\n");
    return 2;
  }
  int difficulty = 0, level = 0, candidates = 24;
  long nodes = 200000;
  bool generate = std::strcmp(argv[1], "generate") == 0;
  bool solve = std::strcmp(argv[1], "solve") == 0;
  int first = 2;
  if (solve) {
    if (argc < 3 || std::sscanf(argv[2], "%d:%d", &difficulty, &level) != 2) return 2;
    first = 3;
  }
  for (int i = first; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--only") == 0) {
      if (std::sscanf(argv[i + 1], "%d:%d", &difficulty, &level) != 2) return 2;
    } else if (std::strcmp(argv[i], "--candidates") == 0) {
      candidates = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--nodes") == 0) {
      nodes = std::atol(argv[i + 1]);
    } else {
      return 2;
    }
  }
  if (generate) return Generate(source, difficulty, level, candidates);
  if (solve) return SolveStored(source, difficulty, level, nodes);
  return 2;
}
