#include "app/Game.h"

namespace quellmar {

// The classic linear congruential generator of the C runtime the game was made with; the
// platform's own rand() is a different sequence, so the game keeps its own.
void Game::SeedRandom(uint32_t seed) { S.RandomState = seed; }

int Game::Rand() {
  S.RandomState = S.RandomState * 214013u + 2531011u;
  return static_cast<int>((S.RandomState >> 16) & 0x7FFFu);
}

// Not uniform on purpose: masking instead of a modulus makes some values twice as likely
// (for 7, the value 3), and the game's levels are tuned on exactly this behaviour.
int Game::RandomBelow(int n) {
  int limit = n > 0 ? n - 1 : n;
  uint16_t mask = 0x7FFF;
  int r = Rand();
  while (r > limit) {
    if (mask != 0) {
      r &= mask;
      mask = static_cast<uint16_t>(mask >> 1);
    } else {
      r >>= 1;
    }
  }
  return r;
}

}  // namespace quellmar
