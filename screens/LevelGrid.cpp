#include "app/Game.h"
#include "persist/TextToInt.h"
#include "rules/PuzzleLevels.h"

namespace quellmar {

namespace {

// Cell L (level L + 1) of the 10 x 5 grid: drawn 50 x 70, clicked in its upper 56 rows.
plat::Rect CellArea(int cell) {
  int left = 50 * (cell % 10) + 70;
  int top = 70 * (cell / 10) + 80;
  return plat::Rect{left, top, left + 50, top + 70};
}

// The way back to the main menu, below the grid at the left; the picture's lit and pressed
// pages show it lit and pressed, as they do the cells.
constexpr plat::Rect kBackButton = {20, 436, 130, 468};

// The same screen rectangle on one of the picture's five 640 x 480 pages.
plat::Rect OnPage(plat::Rect area, int page) {
  return plat::Rect{area.left, area.top + 480 * page, area.right, area.bottom + 480 * page};
}

}  // namespace

// How many levels the selected player has reached here, at most 50.
int Game::ReachedLevels() const {
  int reached = TextToInt(SelectedProgress());
  return reached < 50 ? reached : 50;
}

void Game::DrawLevelGrid() {
  const int reached = ReachedLevels();
  const bool puzzle = S.GameMode == kPuzzle;
  const int puzzleLevels = kLastPuzzleLevel[S.Difficulty];
  if (puzzle) {
    // Cells that do not exist in this difficulty, copied from 6 pixels left of the cell.
    for (int cell = puzzleLevels; cell < 50; ++cell) {
      plat::Rect area = CellArea(cell);
      area.left -= 6;
      DrawImage(area.left, area.top, 50, 0, OnPage(area, 4));
    }
  }
  for (int cell = 0; cell < reached; ++cell) {
    plat::Rect area = CellArea(cell);
    if (!IsMouseOver(area.left, area.top, area.right, area.top + 56)) continue;
    S.OverButton = true;
    DrawImage(area.left, area.top, 50, 0, OnPage(area, S.LevelCellState[cell] == 1 ? 3 : 2));
  }
  for (int cell = reached; cell < 50; ++cell) {
    if (puzzle && cell >= puzzleLevels) continue;
    plat::Rect area = CellArea(cell);
    DrawImage(area.left, area.top, 50, 0, OnPage(area, 1));
  }
  if (IsMouseOver(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom)) {
    S.OverButton = true;
    DrawImage(kBackButton.left, kBackButton.top, 50, 0,
              OnPage(kBackButton, S.LevelBackButtonState == 1 ? 3 : 2));
  }
  if (puzzle && S.Difficulty == 2) {
    // Cell 15's look also covers the edge of cell 14.
    DrawImage(317, 150, 50, 0, OnPage(plat::Rect{317, 150, 370, 220}, 4));
    DrawImage(314, 203, 50, 0, OnPage(plat::Rect{314, 203, 370, 220}, 4));
  }
}

void Game::PressLevelGrid() {
  const int reached = ReachedLevels();
  for (int cell = 0; cell < reached; ++cell) {
    plat::Rect area = CellArea(cell);
    if (IsMouseOver(area.left, area.top, area.right, area.top + 56)) S.LevelCellState[cell] = 1;
  }
  if (IsMouseOver(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom)) {
    S.LevelBackButtonState = 1;
  }
}

void Game::ReleaseLevelGrid() {
  const int reached = ReachedLevels();
  for (int cell = 0; cell < reached; ++cell) {
    plat::Rect area = CellArea(cell);
    if (IsMouseOver(area.left, area.top, area.right, area.top + 56)) {
      PushScreen(LevelIntro);
      StartGame(cell + 1);
    }
    S.LevelCellState[cell] = 0;
  }
  S.LevelBackButtonState = 0;
  if (IsMouseOver(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom)) {
    ReturnToMainMenu();
  }
}

}  // namespace quellmar
