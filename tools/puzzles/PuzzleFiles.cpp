/*
 * Converts boards and clicks to the text kept on disk and reads clicks back; ParseSolution accepts
 * what SolutionText writes as long as the clicks lie on the board.
 */
#include "tools/puzzles/PuzzleFiles.h"

#include <sstream>

namespace quellmar::puzzles {

std::string LayoutText(const Cells& cells) {
  std::string text;
  for (int row = 2; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (column > 0) text += ' ';
      // One character per cell, so colour 6 becomes "7".
      text += static_cast<char>('0' + cells[row][column] + 1);  // -1 empty is "0"
    }
    text += '\n';
  }
  return text;
}

std::string SolutionText(const std::vector<Click>& clicks) {
  std::string text;
  for (const Click& click : clicks) {
    text += std::to_string(click.first) + ' ' + std::to_string(click.second) + '\n';
  }
  return text;
}

bool ParseSolution(const std::string& text, std::vector<Click>& clicks) {
  clicks.clear();
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    int row = -1;
    int column = -1;
    std::string rest;
    // The second read must fail: "3 4" passes, "3 4 5" does not. On false, clicks still holds the
    // lines read before the bad one.
    if (!(fields >> row >> column) || (fields >> rest)) return false;
    if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return false;
    clicks.emplace_back(row, column);
  }
  return true;
}

std::string LayoutFileName(int level, int difficulty) {
  return std::to_string(level) + '_' + std::to_string(difficulty) + ".txt";
}

}  // namespace quellmar::puzzles
