#include "app/Game.h"

namespace quellmar {

// Remembers the chosen picture; loading it into the board background comes with the image
// table.
void Game::LoadLevelBackground(int number) { S.CurrentBackground = number; }

}  // namespace quellmar
