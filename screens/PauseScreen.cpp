// The pause: its picture over the board's place and its animation, inside the game's frame.
#include "app/Game.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

void Game::DrawPauseScreen() {
  DrawImage(kBoardLeft, kBoardTop, PauseBackgroundImage, 0,
            plat::Rect{0, 0, kBoardPixels, kBoardPixels});
  DrawImage(275, 199, PauseAnimationImage, 0,
            plat::Rect{225 * V.PauseFrame, 0, 225 * V.PauseFrame + 224, 99});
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
