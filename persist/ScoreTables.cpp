#include "app/Game.h"

namespace quellmar {

// Placeholder bodies until the score table files are in place.
void Game::LoadScoreTables() {}
void Game::SaveScoreTables() {}
void Game::InsertScore() {}

}  // namespace quellmar
