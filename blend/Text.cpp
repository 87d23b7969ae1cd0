#include "app/Game.h"

namespace quellmar {

// Placeholder body until the bitmap font is drawn.
void Game::DrawBonusNumber(int, int, int, int) {}

}  // namespace quellmar
