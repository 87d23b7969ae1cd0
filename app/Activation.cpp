#include "app/Game.h"
#include "app/GameTimers.h"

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
    // Escape comes here before it asks for the minimise, which a desktop may refuse (no
    // window manager, a tiling desktop): unless the system soon reports the window minimised
    // or in the background, the game comes back on its pause screen instead of freezing.
    P.SetTimer(ForegroundCheckTimer, 250);
  }
}

// The system's own report that the window went to the background: the game stays inactive
// until it comes back.
void Game::OnSystemDeactivate() {
  OnActivateApp(false);
  P.KillTimer(ForegroundCheckTimer);
}

void Game::OnForegroundCheck() {
  if (!S.AppActive) OnActivateApp(true);
  P.KillTimer(ForegroundCheckTimer);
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
