// Searching a Puzzle layout under the game's own rules: a beam search for clicks that
// empty the board, and random play that measures how many ways out a layout leaves.
#pragma once

#include <random>
#include <vector>

#include "tools/puzzles/PuzzleFiles.h"

namespace quellmar::puzzles {

struct SolveResult {
  bool solved = false;
  std::vector<Click> clicks;
  long nodes = 0;  // clicks tried
};

// Searches from the bench's board with ever wider beams; gives up after nodeLimit clicks.
SolveResult Solve(PuzzleBench& bench, long nodeLimit);

// The share of games, clicking any group at random, that empty the board.
double RandomSuccess(PuzzleBench& bench, int games, std::mt19937& random);

// Replays clicks from the bench's board; true when each finds a group and the board ends
// empty.
bool Replays(PuzzleBench& bench, const std::vector<Click>& clicks);

}  // namespace quellmar::puzzles
