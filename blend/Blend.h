// Mixing one sprite pixel with the pixel beneath it, in each of the two pixel layouts. The
// weight moves the result from the sprite colour (0) toward the backdrop; only its low 5
// (16-bit) or 8 (32-bit) bits count.
#pragma once

#include <cstdint>

namespace quellmar {

// c + floor(w * (b - c) / 2^bits): the arithmetic shift of a negative product rounds down.
template <int Bits>
constexpr uint32_t BlendChannel(uint32_t backdrop, uint32_t colour, int shift, uint32_t mask,
                                int weight) {
  const int c = static_cast<int>((colour >> shift) & mask);
  const int b = static_cast<int>((backdrop >> shift) & mask);
  return static_cast<uint32_t>(c + ((weight * (b - c)) >> Bits)) << shift;
}

constexpr uint32_t Blend565(uint32_t backdrop, uint32_t colour, int weight) {
  const int w = weight & 31;
  return BlendChannel<5>(backdrop, colour, 0, 0x1F, w) |
         BlendChannel<5>(backdrop, colour, 5, 0x3F, w) |
         BlendChannel<5>(backdrop, colour, 11, 0x1F, w);
}

constexpr uint32_t Blend8888(uint32_t backdrop, uint32_t colour, int weight) {
  const int w = weight & 255;
  return BlendChannel<8>(backdrop, colour, 0, 0xFF, w) |
         BlendChannel<8>(backdrop, colour, 8, 0xFF, w) |
         BlendChannel<8>(backdrop, colour, 16, 0xFF, w);
}

}  // namespace quellmar
