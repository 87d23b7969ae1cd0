#include "app/Game.h"

namespace quellmar {

// Placeholder bodies until the screens are drawn.
void Game::DrawScreen() {}
void Game::DrawScreenButtons() {}

}  // namespace quellmar
