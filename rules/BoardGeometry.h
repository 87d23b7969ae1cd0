// Where the board lies on the 640 x 480 frame, and what its cell values and states are.
#pragma once

#include "app/GameState.h"

namespace quellmar {

// The 14 x 14 play cells start at this pixel; every cell is a 30 x 30 square.
constexpr int kBoardLeft = 190;
constexpr int kBoardTop = 30;
constexpr int kCellSize = 30;
constexpr int kBoardPixels = kBoardSize * kCellSize;  // 420, wide and high
constexpr int kBoardRight = kBoardLeft + kBoardPixels;
constexpr int kBoardBottom = kBoardTop + kBoardPixels;

// The resting pixel of a cell's top-left corner.
constexpr int CellLeft(int column) { return kBoardLeft + kCellSize * column; }
constexpr int CellTop(int row) { return kBoardTop + kCellSize * row; }

// The cell under a pixel, counted from the board's corner moved by an offset; a pixel left of
// or above the board gives a negative value or 0 (the division rounds towards zero), as the
// pointer's cell always has.
constexpr int ColumnAt(int x, int offset = 0) { return (x - kBoardLeft - offset) / kCellSize; }
constexpr int RowAt(int y, int offset = 0) { return (y - kBoardTop - offset) / kCellSize; }

// The kinds of cell value.
constexpr int kLastGem = 6;
constexpr int kGemColours = kLastGem + 1;
constexpr int kFirstPlainSpecial = 16;  // 16 and 17 go off alone, taking nothing with them
constexpr bool IsGem(int value) { return value >= 0 && value <= kLastGem; }
constexpr bool IsGemOrStone(int value) { return value >= 0 && value <= kStone; }
constexpr bool IsSpecial(int value) { return value >= kFirstRemover && value <= kLastSpecial; }
constexpr bool IsPiece(int value) { return value >= 0 && value <= kLastSpecial; }
constexpr bool IsColourRemover(int value) { return value >= kFirstRemover && value < kAreaBomb; }
constexpr bool IsPlainSpecial(int value) {
  return value >= kFirstPlainSpecial && value <= kLastSpecial;
}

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
