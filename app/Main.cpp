// The program: the game on the SDL platform, run from its game folder.
#include <memory>

#include "app/Game.h"
#include "platform/sdl/CreateSdlPlatform.h"
#include "platform/sdl/EndSignals.h"

int main() {
  std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform(".");
  if (platform == nullptr) return 1;

  // One copy of the game per Data folder: a second one would overwrite the first one's
  // progress when it closes. The system drops the lock when the program ends, even killed.
  plat::FileLock lock;
  if (lock.Acquire(platform->Files(), "Data\\Quellmar.lock") == plat::FileLock::Result::HeldElsewhere) {
    platform->MessageBox("Quellmar is already running with this Data folder.", "Already running",
                         plat::MB_ICONSTOP);
    return 1;
  }
  // Only now is no other copy saving: what an earlier run left half-saved can go.
  platform->Files().RemoveStaleTemporaries("Data");
  platform->Files().RemoveStaleTemporaries("");

  auto state = std::make_unique<quellmar::GameState>();
  int result = 0;
  {
    quellmar::Game game(*state, *platform);  // gone before the platform ends SDL
    plat::SetDisplayLostSave([&game, &state] {
      if (state->DisplayReady) game.SavePlayerData();
    });
    result = game.WinMain();
    plat::SetDisplayLostSave(nullptr);
  }
  return result;
}
