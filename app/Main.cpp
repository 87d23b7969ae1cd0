// The program: the game on the SDL platform, run from its game folder.
#include <memory>

#include "app/Game.h"
#include "platform/sdl/SdlPlatform.h"

int main() {
  std::unique_ptr<plat::SdlPlatform> platform = plat::SdlPlatform::Create(".");
  if (platform == nullptr) return 1;
  auto state = std::make_unique<quellmar::GameState>();
  int result = 0;
  {
    quellmar::Game game(*state, *platform);  // gone before the platform ends SDL
    result = game.WinMain();
  }
  return result;
}
