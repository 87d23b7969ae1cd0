#include "app/Game.h"
#include "screens/ScreenTable.h"

namespace quellmar {

void Game::OnScreenKey(int8_t code) {
  // "P" or F1 pauses and resumes.
  if (code == 'P' || code == plat::VK_F1) TogglePause();
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.key != nullptr) (this->*row.key)(code);
}

// Typed text counts only where a name is typed; every other screen reads keys.
void Game::OnScreenCharacter(char16_t unit) {
  if (S.ScreenId == NewPlayerDialog) EnterNameCharacter(unit);
}

// The same switch as the options screen's button, click included, wherever the display can
// be rebuilt under the player's eyes: not while the pictures load or the start picture
// shows (both drawn from a picture kept in the old display's layout), nor in a dialog,
// drawn once over the darkened screen it leaves behind.
void Game::OnDisplaySwitchKey() {
  if (S.FirstInitPending || !S.DisplayReady) return;
  if (ScreenRowOf(S.ScreenId).keepsDisplay) return;
  PlaySound(ClickSound, false);
  SwitchDisplayMode();
}

}  // namespace quellmar
