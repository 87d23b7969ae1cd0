#include "app/Game.h"
#include "rules/BoardGeometry.h"

namespace quellmar {
namespace {

// The bubbles reach to the right of the cell they point at, so the cells they may point at
// stop short of the board's right edge by the bubble's width in cells; the warning's bubble
// stands over the column it names, centred, so its column is kept off both edges.
constexpr int kLastPointerColumn = kBoardSize - 3;
constexpr int kLastIdleHintColumn = kBoardSize - 6;
constexpr int kFirstWarningColumn = 2;
constexpr int kLastWarningColumn = kBoardSize - 3;
constexpr int kTopHintRow = 4;  // the bubble stands above the cell, inside the frame

}  // namespace

// The tutorial bubbles of level 1: a warning when a column nears the top, a pointer to a
// group after three clicks that removed nothing, and an idle hint when nothing was scored.
// The hints keep their bookkeeping, but only one bubble is drawn a frame, so they never cover
// each other: the warning is the most urgent, and the idle hint replaces the pointer to a
// group in the frame it appears. The update step keeps the books and places the bubble of
// the frame; the drawing shows it.
void Game::UpdateHints() {
  HintBubble warning;
  if (S.HintTallColumn && S.GameMode != kPuzzle) {
    int found = -1;
    for (int row = 4; row >= 1; --row) {
      for (int column = 0; column < kBoardSize; ++column) {
        if (IsPiece(S.Cell(row, column)) && IsPiece(S.Cell(row + 1, column))) {
          found = column;
          S.HintTallColumnSeen = true;
          break;
        }
      }
    }
    if (found >= 0 && S.Cell(1, found) == kEmpty) {
      int column = found < kFirstWarningColumn
                       ? kFirstWarningColumn
                       : (found > kLastWarningColumn ? kLastWarningColumn : found);
      warning = HintBubble{2, CellLeft(column) - 94, 60};
    }
  }

  // The topmost groupable cell from the bottom row up to row 4, and in that row the leftmost,
  // within the columns given.
  auto findGroupable = [&](int lastColumn, int firstColumn, int& hintRow, int& hintCol) {
    bool any = false;
    for (int row = kBoardSize - 1; row >= kTopHintRow; --row) {
      for (int column = lastColumn; column >= firstColumn; --column) {
        if (!IsGroupableCell(row, column)) continue;
        hintRow = row;
        hintCol = column;
        any = true;
      }
    }
    return any;
  };

  if (S.HintFirstMove && !S.HintFirstMoveShown && S.MissClicks >= 3) {
    if (findGroupable(kLastPointerColumn, 1, S.HintRow, S.HintCol)) {
      S.HintFirstMoveShown = true;
      S.HintIdle = false;
    }
  }
  HintBubble other;
  if (S.HintFirstMoveShown && S.HintFirstMove) {
    other = HintBubble{3, CellLeft(S.HintCol) + 3, CellTop(S.HintRow) - 58};
  }

  if (S.HintIdle && S.Score == 0) {
    int row = 0, column = 0;
    bool any = findGroupable(kLastIdleHintColumn, 0, row, column);
    S.HintFirstMove = false;
    S.HintFirstMoveShown = false;
    if (any) {
      S.HintRow = row;
      S.HintCol = column;
      other = HintBubble{1, CellLeft(S.HintCol) + 5, CellTop(S.HintRow) - 28};
    }
  }

  S.HintShown = warning.Kind != 0 ? warning : other;
}

void Game::DrawHints() {
  const HintBubble& shown = V.HintShown;
  if (shown.Kind != 0) DrawHintBubble(shown.X, shown.Y, shown.Kind);
}

}  // namespace quellmar
