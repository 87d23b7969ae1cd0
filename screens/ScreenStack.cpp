#include "app/Game.h"
#include "screens/ScreenTable.h"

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

void Game::ResetScreenStack(int id) {
  S.StackTop = 1;
  S.ScreenStack[1] = static_cast<int8_t>(id);
  S.ScreenId = id;
}

void Game::ReturnToMainMenu() { ResetScreenStack(MainMenu); }

void Game::ReturnToGame() {
  while (S.StackTop > 1 && S.ScreenStack[S.StackTop] != PlayScreen) --S.StackTop;
  S.ScreenId = PlayScreen;
}

// Below the game's screens lies the screen the game was started from; a history of nothing
// but the game's screens goes back to the main menu.
void Game::LeaveGameScreens() {
  auto inGame = [&](int screen) { return ScreenRowOf(screen).inGame; };
  while (S.StackTop > 1 && inGame(S.ScreenStack[S.StackTop])) --S.StackTop;
  if (inGame(S.ScreenStack[S.StackTop])) S.ScreenStack[S.StackTop] = MainMenu;
  S.ScreenId = S.ScreenStack[S.StackTop];
}

// The one screen that is not the top of the history: the announcement of a new rank shows
// over the game, and the history keeps the game underneath for its end.
void Game::ShowRankAnnouncement() { S.ScreenId = LevelUpPanel; }
void Game::EndRankAnnouncement() { S.ScreenId = PlayScreen; }

void Game::StartGame(int level) {
  S.Score = 0;
  if (level > 0) S.CurrentLevel = level;
  S.CurrentRank = UpdateRank();
  BeginLevel();
}

}  // namespace quellmar
