#include "blend/Blend.h"

#include "app/Game.h"

namespace quellmar {

// Any other depth is never drawn: the backdrop stays.
uint32_t Game::Blend(uint32_t backdrop, uint32_t colour, int weight) const {
  if (S.BitsPerPixel == 16) return Blend565(backdrop, colour, weight);
  if (S.BitsPerPixel == 32) return Blend8888(backdrop, colour, weight);
  return backdrop;
}

}  // namespace quellmar
