#include "app/Game.h"

namespace quellmar {

void Game::Shutdown() {
  if (S.DisplayReady) SavePlayerData();
  if (S.AudioReady) StopAllSounds();
}

void Game::FatalError() {
  Shutdown();
  S.QuitRequested = true;
}

}  // namespace quellmar
