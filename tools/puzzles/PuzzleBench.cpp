/*
 * Drives one headless game session so that a board can be set, clicked and read by code alone.
 * Load, Place and Click change the session's state and then run Settle, so the methods that read
 * the board find it at rest. All of them share that one state, so whoever wants an earlier board
 * back must keep a Snapshot and Place it again.
 */
#include "tools/puzzles/PuzzleBench.h"

#include <cstring>

#include "rules/BoardGeometry.h"
#include "tools/playtest/BoardText.h"

namespace quellmar::puzzles {

namespace {

bool IsGem(int value) { return value >= 0 && value <= 6; }

// One cell with an offset or a state other than idle is enough. Settle needs this beside its board
// comparison, as cell values can stay equal while pieces still slide.
bool Moving(const GameState& s) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (s.FallOffset[row][column] != 0 || s.SlideOffset[row][column] != 0) return true;
      if (s.State(row, column) != kIdleCell) return true;
    }
  }
  return false;
}

}  // namespace

PuzzleBench::PuzzleBench(const std::string& gameFolder) : session_(gameFolder, 1) {
  GameState& s = session_.State();
  s.GameMode = kPuzzle;
  // Off the game screen no rank is announced and no level end is judged; the board rules
  // are the same.
  s.ScreenId = StartScreen;
  s.BoardDropOffset = -1;
  s.DropSettle = -1;
}

bool PuzzleBench::Load(int level, int difficulty) {
  GameState& s = session_.State();
  s.CurrentLevel = level;
  s.Difficulty = difficulty;
  // A failed load is recognised by a new message box, so only the count from before this call
  // matters, not boxes left by earlier loads.
  size_t boxes = session_.Platform().MessageBoxes().size();
  session_.GetGame().ResetCellPositions();
  session_.GetGame().FillBoard();
  Settle();
  return session_.Platform().MessageBoxes().size() == boxes;
}

void PuzzleBench::Place(const Cells& cells) {
  GameState& s = session_.State();
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) s.Cell(row, column) = cells[row][column];
  }
  Settle();
}

Cells PuzzleBench::Snapshot() const {
  Cells cells;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) cells[row][column] = CellAt(row, column);
  }
  return cells;
}

std::vector<Group> PuzzleBench::Groups() {
  GameState& s = session_.State();
  std::vector<Group> groups;
  bool seen[kBoardSize][kBoardSize] = {};
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (seen[row][column] || !IsGem(s.Cell(row, column))) continue;
      int size = session_.GetGame().FloodFill(row, column);
      // Marks the whole group, even one too small to report, so a group of five is flooded once
      // and its other four cells are skipped.
      for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) seen[r][c] = seen[r][c] || s.VisitMark[r][c] != 0;
      }
      if (size >= 3) groups.push_back(Group{row, column, s.Cell(row, column), size});
    }
  }
  return groups;
}

bool PuzzleBench::Click(int row, int column) {
  Game& game = session_.GetGame();
  // The hover update must come first: it sets the GroupSize tested next. A group under three
  // returns before the board is clicked.
  game.UpdateHover(playtest::HeadlessSession::CellCenterX(column),
                   playtest::HeadlessSession::CellCenterY(row));
  if (session_.State().GroupSize < 3) return false;
  game.ClickBoard();
  Settle();
  return true;
}

bool PuzzleBench::Empty() const {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (CellAt(row, column) != kEmpty) return false;
    }
  }
  return true;
}

int PuzzleBench::CountColour(int colour) const {
  int count = 0;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) count += CellAt(row, column) == colour;
  }
  return count;
}

std::string PuzzleBench::Text() const { return playtest::BoardText(session_.State()); }

// Runs the board update until a whole pass changes nothing and nothing is in motion.
void PuzzleBench::Settle() {
  GameState& s = session_.State();
  int before[kFramedRows][kFramedColumns];
  for (int pass = 0; pass < 1000; ++pass) {
    bool movingBefore = Moving(s);
    std::memcpy(before, s.Board, sizeof before);
    session_.GetGame().UpdateBoard();
    // Rest is required before and after the pass, so the pass that ends a motion is followed by at
    // least one more. The cap keeps a board that never rests from looping forever.
    if (!movingBefore && !Moving(s) && std::memcmp(before, s.Board, sizeof before) == 0) return;
  }
}

}  // namespace quellmar::puzzles
