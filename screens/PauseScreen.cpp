// The pause: its picture over the board's place and its animation, inside the game's frame.
#include <cstring>

#include "app/Game.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

void Game::DrawPauseScreen() {
  DrawImage(kBoardLeft, kBoardTop, PauseBackgroundImage, 0,
            plat::Rect{0, 0, kBoardPixels, kBoardPixels});
  DrawImage(275, 199, PauseAnimationImage, 0,
            plat::Rect{225 * V.PauseFrame, 0, 225 * V.PauseFrame + 224, 99});
}

// The animation's picture, the rank's badge and the border buttons' states.
void Game::PauseFrameInputs(HeldFrameInputs& inputs) const {
  static_assert(sizeof V.GameButtonState + 2 * sizeof(int) <= sizeof inputs.Values);
  inputs.Values[0] = V.PauseFrame;
  inputs.Values[1] = V.CurrentRank;
  std::memcpy(inputs.Values + 2, V.GameButtonState, sizeof V.GameButtonState);
}

void Game::DrawPauseOverlay() { DrawGameFrame(V.CurrentRank, false); }

// Anywhere but a border button resumes the game.
void Game::ReleasePauseScreen(int, int) {
  PressGameButtons();
  if (S.ScreenId == PauseScreen) {
    PopScreen();
    if (S.ScreenId == PlayScreen) StartGameMusic();
  }
}

}  // namespace quellmar
