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

}  // namespace quellmar
