// The program: the game on the SDL platform, run from its game folder.
#include <memory>

#include "app/Game.h"
#include "platform/sdl/CreateSdlPlatform.h"

int main() {
  std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform(".");
  if (platform == nullptr) return 1;
  auto state = std::make_unique<quellmar::GameState>();
  int result = 0;
  {
    quellmar::Game game(*state, *platform);  // gone before the platform ends SDL
    result = game.WinMain();
  }
  return result;
}
