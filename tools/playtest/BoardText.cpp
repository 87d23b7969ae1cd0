/*
 * Writes the board as text from the top row down, one character per cell and a newline after each
 * row.
 */
#include "tools/playtest/BoardText.h"

namespace quellmar::playtest {

namespace {

char CellText(int value) {
  if (value >= 0 && value <= 6) return static_cast<char>('0' + value);
  // The letter follows the colour taken: 'A' removes the gems shown as '0', 'B' those shown as
  // '1'.
  if (value >= kFirstRemover && value < kAreaBomb) {
    return static_cast<char>('A' + value - kFirstRemover);
  }
  switch (value) {
    case kEmpty: return '.';
    case kStone: return '#';
    case kAreaBomb: return '*';
    case 16: return 'x';
    case 17: return 'y';
    default: return '?';
  }
}

}  // namespace

std::string BoardText(const GameState& s) {
  std::string text;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) text += CellText(s.Cell(row, column));
    text += '\n';
  }
  return text;
}

}  // namespace quellmar::playtest
