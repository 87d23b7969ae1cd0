// The text of a Puzzle layout ("Data\<level>_<difficulty>.txt": twelve lines of fourteen
// digits separated by blanks, the top line first) and of its stored solution (one click
// per line, the board row and column of a cell of the group to click, the board at rest).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/puzzles/PuzzleBench.h"

namespace quellmar::puzzles {

using Click = std::pair<int, int>;  // row, column

// The layout file text for a board at rest: its rows 2 ... 13 become the file's twelve
// lines, so the pieces fall two rows when the level starts and land where they are.
std::string LayoutText(const Cells& cells);

std::string SolutionText(const std::vector<Click>& clicks);
// False when a line is not two numbers within the board.
bool ParseSolution(const std::string& text, std::vector<Click>& clicks);

std::string LayoutFileName(int level, int difficulty);  // "3_2.txt"

}  // namespace quellmar::puzzles
