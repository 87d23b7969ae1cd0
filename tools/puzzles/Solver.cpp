#include "tools/puzzles/Solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace quellmar::puzzles {

namespace {

uint64_t Hash(const Cells& cells) {
  uint64_t hash = 14695981039346656037ull;
  for (const auto& row : cells) {
    for (int value : row) hash = (hash ^ static_cast<uint64_t>(value + 2)) * 1099511628211ull;
  }
  return hash;
}

bool HopelessColour(const PuzzleBench& bench) {
  for (int colour = 0; colour <= 6; ++colour) {
    int count = bench.CountColour(colour);
    if (count == 1 || count == 2) return true;
  }
  return false;
}

// Gems that no click can take right now.
int Stranded(PuzzleBench& bench) {
  int inGroups = 0;
  int gems = 0;
  for (const Group& group : bench.Groups()) inGroups += group.size;
  for (int colour = 0; colour <= 6; ++colour) gems += bench.CountColour(colour);
  return gems - inGroups;
}

struct Line {
  Cells cells;
  std::vector<Click> clicks;
  int stranded = 0;
  int gems = 0;
};

// One beam search: from every board kept, every click; the `width` boards with the fewest
// stranded gems (then the fewest gems) go on to the next click. Boards on which a colour
// is down to one or two gems are dropped: they can never be emptied.
bool SearchBeam(PuzzleBench& bench, size_t width, long nodeLimit, SolveResult& result) {
  std::vector<Line> beam(1);
  beam[0].cells = bench.Snapshot();
  while (!beam.empty()) {
    std::vector<Line> next;
    std::unordered_set<uint64_t> seen;
    for (const Line& line : beam) {
      bench.Place(line.cells);
      for (const Group& group : bench.Groups()) {
        if (++result.nodes > nodeLimit) return false;
        bench.Click(group.row, group.column);
        Line child{bench.Snapshot(), line.clicks};
        child.clicks.emplace_back(group.row, group.column);
        if (bench.Empty()) {
          result.clicks = child.clicks;
          return true;
        }
        if (!HopelessColour(bench) && seen.insert(Hash(child.cells)).second) {
          child.stranded = Stranded(bench);
          for (int colour = 0; colour <= 6; ++colour) child.gems += bench.CountColour(colour);
          next.push_back(std::move(child));
        }
        bench.Place(line.cells);
      }
    }
    std::sort(next.begin(), next.end(), [](const Line& a, const Line& b) {
      return a.stranded != b.stranded ? a.stranded < b.stranded : a.gems < b.gems;
    });
    if (next.size() > width) next.resize(width);
    beam = std::move(next);
  }
  return false;
}

}  // namespace

SolveResult Solve(PuzzleBench& bench, long nodeLimit) {
  SolveResult result;
  const Cells start = bench.Snapshot();
  // Ever wider beams until one finds a way or the budget is spent.
  for (size_t width = 16; !result.solved && result.nodes <= nodeLimit; width *= 4) {
    bench.Place(start);
    result.solved = SearchBeam(bench, width, nodeLimit, result);
  }
  if (!result.solved) result.clicks.clear();
  bench.Place(start);
  return result;
}

double RandomSuccess(PuzzleBench& bench, int games, std::mt19937& random) {
  const Cells start = bench.Snapshot();
  int won = 0;
  for (int game = 0; game < games; ++game) {
    bench.Place(start);
    while (true) {
      std::vector<Group> groups = bench.Groups();
      if (groups.empty()) break;
      const Group& pick =
          groups[std::uniform_int_distribution<size_t>(0, groups.size() - 1)(random)];
      bench.Click(pick.row, pick.column);
    }
    won += bench.Empty();
  }
  bench.Place(start);
  return static_cast<double>(won) / games;
}

bool Replays(PuzzleBench& bench, const std::vector<Click>& clicks) {
  for (const Click& click : clicks) {
    if (!bench.Click(click.first, click.second)) return false;
  }
  return bench.Empty();
}

}  // namespace quellmar::puzzles
