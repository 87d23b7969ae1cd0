// The results after a lost or a completed game: the mode's table with this game in it, and
// the ways back to the main menu or into the same level again.
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

// The Action label is part of the background; the others cover it.
void Game::DrawResultsScreen() {
  if (V.GameMode == kStrategy) {
    DrawImage(320, 59, StrategyLabelImage, 0, plat::Rect{0, 0, 164, 30});
  }
  if (V.GameMode == kPuzzle) DrawImage(320, 59, PuzzleLabelImage, 0, plat::Rect{0, 0, 164, 30});
}

void Game::UpdateResultsButtons() {
  LightButton(MainMenuButton);
  LightButton(PlayAgainButton);
}

void Game::DrawResultsButtons() {
  DrawLitButton(MainMenuButton, V.EndButtonState[0]);
  DrawLitButton(PlayAgainButton, V.EndButtonState[1]);
}

void Game::DrawResultsOverlay() { DrawScoreList(V.Variant + 3 * (V.GameMode - 1), true); }

// The mode's label and table, this game's score and player, and the buttons' states.
void Game::ResultsFrameInputs(HeldFrameInputs& inputs) const {
  inputs.Values[0] = V.GameMode;
  inputs.Values[1] = V.Variant;
  inputs.Values[2] = V.Score;
  inputs.Values[3] = V.EndButtonState[0];
  inputs.Values[4] = V.EndButtonState[1];
  std::memcpy(inputs.Text, V.CurrentPlayerName, sizeof inputs.Text);
  FoldScoreTable(inputs, V.Variant + 3 * (V.GameMode - 1));
}

void Game::PressResultsScreen(int, int) {
  if (Hit(IsOverButton(MainMenuButton))) S.EndButtonState[0] = 1;
  if (Hit(IsOverButton(PlayAgainButton))) S.EndButtonState[1] = 1;
}

void Game::ReleaseResultsScreen(int, int) {
  if (Hit(IsOverButton(MainMenuButton))) {
    PlaySound(ClickSound, false);
    ReturnToMainMenu();
  }
  if (Hit(IsOverButton(PlayAgainButton))) {
    ReplaceScreen(LevelIntro);
    StartGame(0);  // the same level, score 0
  }
  S.EndButtonState[0] = S.EndButtonState[1] = 0;
}

}  // namespace quellmar
