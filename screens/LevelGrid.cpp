#include "app/Game.h"
#include "display/ImageIds.h"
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
  return plat::Rect{area.left, area.top + kFrameHeight * page, area.right,
                    area.bottom + kFrameHeight * page};
}

}  // namespace

// How many levels the selected player has reached here, at most 50.
int Game::ReachedLevels() const {
  int reached = TextToInt(SelectedProgress());
  return reached < 50 ? reached : 50;
}

// Only the reached levels' cells answer the pointer.
void Game::UpdateLevelGridLights() {
  const int reached = ReachedLevels();
  for (int cell = 0; cell < reached; ++cell) {
    plat::Rect area = CellArea(cell);
    S.Lit.LevelCells[cell] = Hit(IsMouseOver(area.left, area.top, area.right, area.top + 56));
    if (S.Lit.LevelCells[cell]) S.OverButton = true;
  }
  S.Lit.LevelBack =
      Hit(IsMouseOver(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom));
  if (S.Lit.LevelBack) S.OverButton = true;
}

void Game::DrawLevelGrid() {
  const int reached = ReachedLevels();
  const bool puzzle = V.GameMode == kPuzzle;
  const int puzzleLevels = kLastPuzzleLevel[V.Difficulty];
  if (puzzle) {
    // Cells that do not exist in this difficulty, copied from 6 pixels left of the cell.
    for (int cell = puzzleLevels; cell < 50; ++cell) {
      plat::Rect area = CellArea(cell);
      area.left -= 6;
      DrawImage(area.left, area.top, ChooseLevelBackgroundImage, 0, OnPage(area, 4));
    }
  }
  for (int cell = 0; cell < reached; ++cell) {
    if (!V.Lit.LevelCells[cell]) continue;
    plat::Rect area = CellArea(cell);
    DrawImage(area.left, area.top, ChooseLevelBackgroundImage, 0,
              OnPage(area, V.LevelCellState[cell] == 1 ? 3 : 2));
  }
  for (int cell = reached; cell < 50; ++cell) {
    if (puzzle && cell >= puzzleLevels) continue;
    plat::Rect area = CellArea(cell);
    DrawImage(area.left, area.top, ChooseLevelBackgroundImage, 0, OnPage(area, 1));
  }
  if (V.Lit.LevelBack) {
    DrawImage(kBackButton.left, kBackButton.top, ChooseLevelBackgroundImage, 0,
              OnPage(kBackButton, V.LevelBackButtonState == 1 ? 3 : 2));
  }
  if (puzzle && V.Difficulty == 2) {
    // Cell 15's look also covers the edge of cell 14.
    DrawImage(317, 150, ChooseLevelBackgroundImage, 0, OnPage(plat::Rect{317, 150, 370, 220}, 4));
    DrawImage(314, 203, ChooseLevelBackgroundImage, 0, OnPage(plat::Rect{314, 203, 370, 220}, 4));
  }
}

// The cells reached, the mode and difficulty (which cells exist), the pressed cells (one
// bit each) and the Back button's state.
void Game::LevelGridFrameInputs(HeldFrameInputs& inputs) const {
  inputs.Values[0] = ReachedLevels();
  inputs.Values[1] = V.GameMode;
  inputs.Values[2] = V.Difficulty;
  inputs.Values[3] = V.LevelBackButtonState;
  for (int cell = 0; cell < 50; ++cell) {
    if (V.LevelCellState[cell] == 1) inputs.Values[4 + cell / 30] |= 1 << (cell % 30);
  }
}

void Game::PressLevelGrid(int, int) {
  const int reached = ReachedLevels();
  for (int cell = 0; cell < reached; ++cell) {
    plat::Rect area = CellArea(cell);
    if (Hit(IsMouseOver(area.left, area.top, area.right, area.top + 56))) {
      S.LevelCellState[cell] = 1;
    }
  }
  if (Hit(IsMouseOver(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom))) {
    S.LevelBackButtonState = 1;
  }
}

void Game::ReleaseLevelGrid(int, int) {
  const int reached = ReachedLevels();
  for (int cell = 0; cell < reached; ++cell) {
    plat::Rect area = CellArea(cell);
    if (Hit(IsMouseOver(area.left, area.top, area.right, area.top + 56))) {
      PushScreen(LevelIntro);
      StartGame(cell + 1);
    }
    S.LevelCellState[cell] = 0;
  }
  S.LevelBackButtonState = 0;
  if (Hit(IsMouseOver(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom))) {
    ReturnToMainMenu();
  }
}

// Backspace is the way back, with the click of the Back button.
void Game::KeyLevelGrid(int8_t code) {
  if (code != plat::VK_BACK) return;
  PlaySound(ClickSound, false);
  ReturnToMainMenu();
}

}  // namespace quellmar
