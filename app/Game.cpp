#include "app/Game.h"

namespace quellmar {

Game::Game(GameState& state, plat::Platform& platform) : S(state), P(platform) {
  P.SetWindowHandler(this);
}

Game::~Game() {
  // The sound streams go from the last slot to the first, then the device.
  for (int id = kSoundSlots - 1; id >= 0; --id) SoundBank[id].reset();
  P.SetWindowHandler(nullptr);
}

}  // namespace quellmar
