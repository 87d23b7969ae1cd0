#include "app/Game.h"

namespace quellmar {

// Placeholder bodies until the bitmap font is drawn.
void Game::DrawText(int, int, const char*) {}
void Game::DrawBonusNumber(int, int, int, int) {}

}  // namespace quellmar
