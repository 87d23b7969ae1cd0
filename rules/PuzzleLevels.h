#pragma once

namespace quellmar {

// The last Puzzle level of each difficulty (1 easy, 2 normal, 3 hard); the levels run from 1.
inline constexpr int kLastPuzzleLevel[4] = {0, 10, 15, 20};

}  // namespace quellmar
