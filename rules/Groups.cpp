#include <cstdio>
#include <cstring>

#include "app/Game.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

// Breadth-first fill over equal gems from (row, column); marks VisitMark and returns the
// size of the group. The frame of blocked cells stops it at the right and bottom edges.
int Game::FloodFill(int row, int column) {
  std::memset(S.VisitMark, 0, sizeof S.VisitMark);
  const int value = S.Cell(row, column);
  int queueRow[kBoardSize * kBoardSize];
  int queueColumn[kBoardSize * kBoardSize];
  int head = 0;
  int tail = 0;
  S.VisitMark[row][column] = 1;
  int count = 1;
  queueRow[tail] = row;
  queueColumn[tail] = column;
  ++tail;
  static constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};  // up, left, right, down
  while (head < tail) {
    int r = queueRow[head];
    int c = queueColumn[head];
    ++head;
    for (const auto& step : kSteps) {
      int nr = r + step[0];
      int nc = c + step[1];
      if (nr < 0 || nc < 0) continue;
      // The order matters: a frame cell fails the value test first, so VisitMark is not indexed
      // past the play cells. Marking a cell as it enters the queue lets it in only once, so one
      // place per play cell is enough.
      if (S.Cell(nr, nc) != value || S.VisitMark[nr][nc] != 0) continue;
      S.VisitMark[nr][nc] = 1;
      ++count;
      queueRow[tail] = nr;
      queueColumn[tail] = nc;
      ++tail;
    }
  }
  return count;
}

void Game::UpdateHover(int x, int y) {
  int row = RowAt(y, S.BoardDropOffset);
  int column = ColumnAt(x, S.DropSettle);
  bool inside = row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize;
  bool grouped = false;
  // Relies on UpdateBoard having cleared the last frame's marks: a cell still marked fails the
  // idle test, and GroupSize becomes 1.
  if (inside && IsGem(S.Cell(row, column)) && S.State(row, column) == kIdleCell) {
    int count = FloodFill(row, column);
    if (count >= 3) {
      grouped = true;
      for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
          if (S.VisitMark[r][c] != 0) S.State(r, c) = kMarkedCell;
        }
      }
    }
    S.GroupSize = count;
  } else {
    S.GroupSize = 1;
    if (inside && IsSpecial(S.Cell(row, column)) && S.State(row, column) == kIdleCell) {
      S.State(row, column) = kMarkedCell;
    }
  }
  if (!grouped) S.HoverFrame = 0;
}

// The frame's hover lit the group under the pointer as it was then; a pointer that jumps and
// presses at once (a tap, a fast flick) is elsewhere by now, so the press finds its own group.
void Game::HoverAtPress(int x, int y) {
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      if (S.State(r, c) == kMarkedCell) S.State(r, c) = kIdleCell;
    }
  }
  UpdateHover(x, y);
}

// Strategy's move accounting: every move buys 25 / MovesPerRow ticks of the drop clock, and
// the move that completes a row's worth also buys the remainder.
void Game::CountMove() {
  int moves = S.MovesPerRow < 1 ? 1 : S.MovesPerRow;  // a level file may say 0
  if (S.MoveCounter < moves) {
    ++S.MoveCounter;
    // Whole ticks only: with 4 moves each buys 6 and the remainder is 1. Above 25 moves the
    // quotient is 0, and all 25 ticks come from the other branch.
    S.TickBudget += 25 / moves;
  } else {
    S.MoveCounter = 0;
    S.TickBudget += 25 / moves + 25 % moves;
  }
}

void Game::ClickBoard() {
  if (S.GroupSize >= 3) {
    PlaySound(GroupRemovedSound, false);
    if (S.ScreenId == PlayScreen && S.GameMode == kStrategy) CountMove();
    S.HintFirstMove = false;
    if (S.HintTallColumnSeen) S.HintTallColumn = false;
    S.SuperBonusShown = false;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        if (S.State(r, c) == kMarkedCell) S.State(r, c) = kFirstRemovalFrame;
      }
    }
    if (S.GroupSize >= 10) {
      S.SuperBonusShown = true;
      PlaySound(SuperBonusSound, false);
    }
    // The square favours large groups: 3 gems give 9 points, 10 give 100.
    int points = S.GroupSize * S.GroupSize;
    S.Score += points;
    if (S.SuperBonusShown) std::snprintf(S.SuperBonusText, sizeof S.SuperBonusText, "%d", points);
    S.CurrentRank = UpdateRank();
    if (S.SuperBonusShown) {
      S.SuperBonusAge = 0;
      S.SuperBonusX = S.MouseX < 520 ? S.MouseX : 520;
      S.SuperBonusY = S.MouseY < 420 ? S.MouseY : 420;
      int width = 18 * static_cast<int>(std::strlen(S.SuperBonusText));
      if (S.SuperBonusX - width >= 0 && S.SuperBonusX - width < 30) S.SuperBonusX = width + 30;
    }
  } else if (S.HintFirstMove &&
             Hit(IsMouseOver(kBoardLeft, CellTop(1), kBoardRight, kBoardBottom))) {
    ++S.MissClicks;
  }
  if (S.GroupSize == 1 && ActivateSpecials()) CountMove();
  // Size 0 passes neither size test, so a second click before the next UpdateHover removes
  // nothing.
  S.GroupSize = 0;
}

bool Game::AnyGroupAvailable() {
  // No fill starts in row 0, though one that starts lower may spread into it.
  for (int row = 1; row < kBoardSize; ++row) {
    for (int column = kBoardSize - 1; column >= 0; --column) {
      if (IsGem(S.Cell(row, column)) && FloodFill(row, column) >= 3) return true;
    }
  }
  return false;
}

bool Game::IsGroupableCell(int row, int column) const {
  int value = S.Cell(row, column);
  if (value < 0 || value > kStone) return false;
  // Every connected group of three or more has a cell with two equal neighbours, so testing all
  // cells finds it without a fill. A cell at the end of a group gives false.
  int same = (S.Cell(row, column + 1) == value) + (S.Cell(row, column - 1) == value) +
             (S.Cell(row + 1, column) == value) + (S.Cell(row - 1, column) == value);
  return same >= 2;
}

}  // namespace quellmar
