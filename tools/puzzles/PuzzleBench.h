// The game's own Puzzle rules on a bare game, for searching: a layout loaded the way a
// Puzzle level starts, a click that removes the group at a cell, and the board update run
// until nothing moves any more. No screens, clocks or messages take part.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/playtest/HeadlessSession.h"

namespace quellmar::puzzles {

// The play cells of a board at rest, rows 0 (top) ... 13, columns 0 ... 13.
using Cells = std::array<std::array<int, kBoardSize>, kBoardSize>;

struct Group {
  int row, column;  // one of its cells
  int colour;
  int size;
};

class PuzzleBench {
 public:
  // gameFolder holds the Data folder layouts are read from.
  explicit PuzzleBench(const std::string& gameFolder);

  // Reads "Data\<level>_<difficulty>.txt" as a Puzzle level start does and lets the pieces
  // fall. False when the layout is missing.
  bool Load(int level, int difficulty);
  // Places cells as they are and lets them settle.
  void Place(const Cells& cells);

  Cells Snapshot() const;
  int CellAt(int row, int column) const { return session_.State().Cell(row, column); }

  // Every group of three or more; its cell is the group's first in reading order.
  std::vector<Group> Groups();
  // Clicks the cell and lets the board settle; false when no group of three lies there.
  bool Click(int row, int column);

  bool Empty() const;
  int CountColour(int colour) const;
  std::string Text() const;  // the board as text, to look at

 private:
  void Settle();

  playtest::HeadlessSession session_;
};

}  // namespace quellmar::puzzles
