#include "app/Game.h"

namespace quellmar {

void Game::OnScreenKey(int8_t code) {
  // "P" or F1 pauses and resumes.
  if (code == 'P' || code == plat::VK_F1) TogglePause();
  if (S.ScreenId == StartScreen) {
    ReplaceScreen(MainMenu);
    ReleaseSplash();
  } else if (S.ScreenId == NewPlayerDialog) {
    EnterNameKey(code);
  } else if (S.ScreenId == ChooseLevelScreen && code == plat::VK_BACK) {
    PlaySound(ClickSound, false);
    ReturnToMainMenu();
  } else if (S.ScreenId == NoMovesPanel) {
    ReplaceScreen(GameOverScreen);
    InsertScore();
    P.KillTimer(2);
  }
}

// The same switch as the options screen's button, click included, wherever the display can
// be rebuilt under the player's eyes: not while the pictures load or the start picture
// shows (both drawn from a picture kept in the old display's layout), nor in a dialog,
// drawn once over the darkened screen it leaves behind.
void Game::OnDisplaySwitchKey() {
  if (S.FirstInitPending || !S.DisplayReady) return;
  if (S.ScreenId == LoadingScreen || S.ScreenId == StartScreen) return;
  if (S.ScreenId >= NewPlayerDialog && S.ScreenId <= QuitDialog) return;
  PlaySound(ClickSound, false);
  SwitchDisplayMode();
}

}  // namespace quellmar
