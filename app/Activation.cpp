#include "app/Game.h"

namespace quellmar {

void Game::OnActivateApp(bool active) {
  if (active) {
    S.AppActive = true;
    ResumeMusic();
    if (S.DisplayReady) {
      RestoreLostSurfaces();
      S.DrawingActive = true;
    }
  } else {
    S.AppActive = false;
    PauseOnDeactivate();
  }
}

void Game::ResumeMusic() {
  if (S.ScreenId == PlayScreen || S.RankShowing) {
    StartGameMusic();
  } else if (S.ScreenId != PauseScreen) {
    StartMenuMusic();
  }
}

// A game that loses the foreground is left paused, and no music plays in the background
// except on the loading and start screens.
void Game::PauseOnDeactivate() {
  if (S.ScreenId == PlayScreen) {
    StopGameMusic();
    PushScreen(PauseScreen);
  }
  if (S.RankShowing) StopGameMusic();
  StopMenuMusic();
  S.DrawingActive = false;
}

}  // namespace quellmar
