// The hand-made Puzzle boards, one file per level and difficulty.
#pragma once

#include <cstddef>

namespace quellmar {

// "Data\<level>_<difficulty>.txt".
void PuzzleLayoutFile(int level, int difficulty, char* name, size_t size);

}  // namespace quellmar
