#include "app/Game.h"

namespace quellmar {

// Placeholder bodies until the settings file is in place.
void Game::LoadSettings() {}
void Game::SaveSettings() {}
void Game::LoadStartupData() {}
void Game::SavePlayerData() {}

}  // namespace quellmar
