// The board's size, where it lies on the 640 x 480 frame, and what its cells' states are.
// Every array size and loop bound of the board derives from kBoardSize.
#pragma once

#include "rules/CellValues.h"

namespace quellmar {

// Play cells per row and per column. The game's pictures, stored levels and Puzzle layouts
// are made for 14; a build at another size (CMake's QUELLMAR_BOARD_SIZE, which defines the
// macro) compiles the game's core and runs the rules' tests, and builds no game.
#ifdef QUELLMAR_BOARD_SIZE
constexpr int kBoardSize = QUELLMAR_BOARD_SIZE;
#else
constexpr int kBoardSize = 14;
#endif
static_assert(kBoardSize >= 6, "the starting pile and the hints need at least six rows");

// The board is kept framed by blocked cells, so that a look one step outside the play cells
// reads the frame: rows -1 ... kBoardSize, columns -1 ... kBoardSize + 3 (three more blocked
// columns beyond the right frame).
constexpr int kFramedRows = kBoardSize + 2;
constexpr int kFramedColumns = kBoardSize + 5;

// The waiting row: entry 0 a sentinel, 1 ... kBoardSize the row's cells, one overflow cell
// for a pair started in the last cell.
constexpr int kWaitingRowEntries = kBoardSize + 2;

// A new Action or Strategy board starts with its lowest rows filled.
constexpr int kStartingRows = 5;

// The play cells start at this pixel; every cell is a 30 x 30 square.
constexpr int kBoardLeft = 190;
constexpr int kBoardTop = 30;
constexpr int kCellSize = 30;
constexpr int kBoardPixels = kBoardSize * kCellSize;
constexpr int kBoardRight = kBoardLeft + kBoardPixels;
constexpr int kBoardBottom = kBoardTop + kBoardPixels;
// A level starts with the board this far below its place, out of the hole, and rises into it.
constexpr int kBoardDropStart = kBoardBottom;
static_assert(kCellSize == 30, "the piece sheets' frames are 30-pixel cells");
#ifndef QUELLMAR_BOARD_SIZE
static_assert(kBoardPixels == 420, "the game and board pictures have a 420-pixel hole");
#endif

// The resting pixel of a cell's top-left corner.
constexpr int CellLeft(int column) { return kBoardLeft + kCellSize * column; }
constexpr int CellTop(int row) { return kBoardTop + kCellSize * row; }

// The cell under a pixel, counted from the board's corner moved by an offset; a pixel left of
// or above the board gives a negative value or 0 (the division rounds towards zero), as the
// pointer's cell always has.
constexpr int ColumnAt(int x, int offset = 0) { return (x - kBoardLeft - offset) / kCellSize; }
constexpr int RowAt(int y, int offset = 0) { return (y - kBoardTop - offset) / kCellSize; }

// A cell's state beside its value: idle, marked this frame (the hovered group, or a special
// waiting to be triggered), or one of the five frames of its removal, after the last of which
// the cell empties.
enum CellStateValue : int {
  kIdleCell = 0,
  kMarkedCell = 1,
  kFirstRemovalFrame = 2,
  kLastRemovalFrame = 6,
};
constexpr bool IsRemoving(int state) {
  return state >= kFirstRemovalFrame && state <= kLastRemovalFrame;
}

}  // namespace quellmar
