#include "tools/puzzles/ReverseBuilder.h"

#include <algorithm>
#include <cmath>

namespace quellmar::puzzles {

namespace {

constexpr int kMaxHeight = 12;  // a layout file describes twelve rows
constexpr int kAttempts = 4000;

// The columns of the pile from left to right, each from the bottom up, packed against the
// right edge of the board.
using Pile = std::vector<std::vector<int>>;

struct Placed {
  int column, height;  // in the pile as it is after the step
};

int Total(const Pile& pile) {
  int total = 0;
  for (const auto& column : pile) total += static_cast<int>(column.size());
  return total;
}

int At(const Pile& pile, int column, int height) {
  if (column < 0 || column >= static_cast<int>(pile.size())) return kEmpty;
  const auto& cells = pile[column];
  return height >= 0 && height < static_cast<int>(cells.size()) ? cells[height] : kEmpty;
}

// A step is only right if the click takes exactly the group back: no other gem of its
// colour may touch it.
bool StandsAlone(const Pile& pile, const std::vector<Placed>& group, int colour) {
  auto inGroup = [&](int column, int height) {
    return std::any_of(group.begin(), group.end(),
                       [&](const Placed& p) { return p.column == column && p.height == height; });
  };
  static constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const Placed& p : group) {
    for (const auto& step : kSteps) {
      int column = p.column + step[0];
      int height = p.height + step[1];
      if (At(pile, column, height) == colour && !inGroup(column, height)) return false;
    }
  }
  return true;
}

// Pushes the group's gems into existing columns: in `count` neighbouring columns from
// `first`, at one common height at most as high as the lowest of them, one or two gems each.
bool PushIntoColumns(Pile& pile, std::mt19937& random, int colour, std::vector<Placed>& group) {
  int columns = static_cast<int>(pile.size());
  if (columns == 0) return false;
  int width = std::uniform_int_distribution<int>(1, std::min(4, columns))(random);
  int first = std::uniform_int_distribution<int>(0, columns - width)(random);
  int lowest = kMaxHeight;
  for (int c = first; c < first + width; ++c) {
    lowest = std::min(lowest, static_cast<int>(pile[c].size()));
  }
  int height = std::uniform_int_distribution<int>(0, lowest)(random);
  int total = 0;
  std::vector<int> counts(width);
  for (int& count : counts) {
    count = width == 1 ? std::uniform_int_distribution<int>(3, 4)(random)
                       : std::uniform_int_distribution<int>(1, 2)(random);
    total += count;
  }
  if (total < 3) counts[0] += 3 - total;
  for (int i = 0; i < width; ++i) {
    auto& cells = pile[first + i];
    if (static_cast<int>(cells.size()) + counts[i] > kMaxHeight) return false;
    cells.insert(cells.begin() + height, counts[i], colour);
    for (int k = 0; k < counts[i]; ++k) group.push_back(Placed{first + i, height + k});
  }
  return true;
}

// Stands the group up as a new column; the columns left of it move one column left.
bool StandNewColumn(Pile& pile, std::mt19937& random, int colour, std::vector<Placed>& group) {
  int columns = static_cast<int>(pile.size());
  if (columns >= kBoardSize) return false;
  // Not right of the rightmost column: an emptied last column is not closed up.
  int at = columns == 0 ? 0 : std::uniform_int_distribution<int>(0, columns - 1)(random);
  int count = std::uniform_int_distribution<int>(3, 5)(random);
  pile.insert(pile.begin() + at, std::vector<int>(count, colour));
  for (int k = 0; k < count; ++k) group.push_back(Placed{at, k});
  return true;
}

}  // namespace

bool BuildLayout(const BuildPlan& plan, std::mt19937& random, Construction& out) {
  Pile pile;
  std::vector<Click> steps;
  std::vector<int> used(plan.colours, 0);
  // Wide enough that the pile stands about as high as it is wide, or the whole board.
  const int wanted =
      std::min(kBoardSize, std::max(3, static_cast<int>(std::ceil(std::sqrt(plan.cells * 1.3)))));
  for (int attempt = 0; attempt < kAttempts && Total(pile) < plan.cells; ++attempt) {
    // The colour with the fewest gems so far, now and then any colour.
    int colour = static_cast<int>(std::min_element(used.begin(), used.end()) - used.begin());
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
      colour = std::uniform_int_distribution<int>(0, plan.colours - 1)(random);
    }
    Pile next = pile;
    std::vector<Placed> group;
    // New columns come often until the pile is as wide as its gems need, then seldom.
    bool narrow = static_cast<int>(next.size()) < wanted;
    bool newColumn =
        next.empty() || std::uniform_int_distribution<int>(0, narrow ? 1 : 9)(random) == 0;
    bool placed = newColumn ? StandNewColumn(next, random, colour, group)
                            : PushIntoColumns(next, random, colour, group);
    if (!placed || !StandsAlone(next, group, colour)) continue;
    pile = std::move(next);
    used[colour] += static_cast<int>(group.size());
    int columns = static_cast<int>(pile.size());
    steps.emplace_back(kBoardSize - 1 - group[0].height, kBoardSize - columns + group[0].column);
  }
  if (std::find(used.begin(), used.end(), 0) != used.end()) return false;

  for (auto& row : out.layout) row.fill(kEmpty);
  int columns = static_cast<int>(pile.size());
  for (int c = 0; c < columns; ++c) {
    for (int h = 0; h < static_cast<int>(pile[c].size()); ++h) {
      out.layout[kBoardSize - 1 - h][kBoardSize - columns + c] = pile[c][h];
    }
  }
  out.clicks.assign(steps.rbegin(), steps.rend());
  out.cells = Total(pile);
  return true;
}

}  // namespace quellmar::puzzles
