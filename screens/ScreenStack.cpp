#include "app/Game.h"

namespace quellmar {

// The history holds 15 screens. A push beyond it or a pop below the first entry would write
// outside the stack; both are refused and the screen stays.
void Game::PushScreen(int id) {
  if (S.StackTop >= kScreenStackSize) return;
  ++S.StackTop;
  S.ScreenStack[S.StackTop] = static_cast<int8_t>(id);
  S.ScreenId = id;
}

void Game::PopScreen() {
  if (S.StackTop <= 1) return;
  --S.StackTop;
  S.ScreenId = S.ScreenStack[S.StackTop];
}

void Game::ReplaceScreen(int id) {
  S.ScreenStack[S.StackTop] = static_cast<int8_t>(id);
  S.ScreenId = id;
}

void Game::ReturnToMainMenu() {
  S.StackTop = 1;
  S.ScreenStack[1] = MainMenu;
  S.ScreenId = MainMenu;
}

void Game::ReturnToGame() {
  while (S.StackTop > 1 && S.ScreenStack[S.StackTop] != PlayScreen) --S.StackTop;
  S.ScreenId = PlayScreen;
}

void Game::StartGame(int level) {
  S.Score = 0;
  if (level > 0) S.CurrentLevel = level;
  S.CurrentRank = UpdateRank();
  BeginLevel();
}

}  // namespace quellmar
