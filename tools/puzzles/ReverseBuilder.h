// Builds a Puzzle layout backwards from the empty board. Each step puts back one group
// that a single click would take away again: a few gems of one colour pushed into columns
// (the gems above rise) or standing as a new column (the columns to its left move one
// further left, as they will close up again when it goes). The steps read backwards are a
// solution, which the game's own rules then confirm.
#pragma once

#include <random>
#include <vector>

#include "tools/puzzles/PuzzleFiles.h"

namespace quellmar::puzzles {

struct BuildPlan {
  int colours;  // gem colours 0 ... colours - 1, every one of them used
  int cells;    // how many gems to aim for; a layout is at most 14 wide and 12 high
};

struct Construction {
  Cells layout;
  std::vector<Click> clicks;  // in the order a player makes them
  int cells = 0;
};

bool BuildLayout(const BuildPlan& plan, std::mt19937& random, Construction& out);

}  // namespace quellmar::puzzles
