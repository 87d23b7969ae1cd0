#include "app/Game.h"

namespace quellmar {

// Placeholder body until the back buffer exists.
void Game::DimBackBuffer() {}

}  // namespace quellmar
