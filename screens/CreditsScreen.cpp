// The credits, scrolling up over their background.
#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

void Game::DrawCreditsScreen() { DrawCredits(V.CreditsOffset); }

void Game::CreditsFrameInputs(HeldFrameInputs& inputs) const {
  inputs.Values[0] = V.CreditsOffset;
  inputs.Values[1] = V.CreditsButtonState;
}

void Game::UpdateCreditsButtons() { LightButton(CreditsOkButton); }

void Game::DrawCreditsButtons() { DrawLitButton(CreditsOkButton, V.CreditsButtonState); }

// The press only sets state 1, which draws the pressed image while the pointer is over the button;
// leaving waits for the release.
void Game::PressCreditsScreen(int, int) {
  if (Hit(IsOverButton(CreditsOkButton))) S.CreditsButtonState = 1;
}

void Game::ReleaseCreditsScreen(int, int) {
  // Cleared wherever the release lands, or the button would still be drawn pressed.
  S.CreditsButtonState = 0;
  // Sliding off OK before letting go keeps the credits open.
  if (Hit(IsOverButton(CreditsOkButton))) PopScreen();
}

}  // namespace quellmar
