// Mixing one sprite pixel with the pixel beneath it, in each of the two pixel layouts. The
// weight moves the result from the sprite colour (0) toward the backdrop; only its low 5
// (16-bit) or 8 (32-bit) bits count.
#pragma once

#include <cstdint>

namespace quellmar {

// Each channel becomes c + floor(w * (b - c) / 2^bits). As c * 2^bits is whole, that is
// ((2^bits - w) * c + w * b) >> bits, whose terms are never negative and never exceed
// 2^bits * (the channel's largest value), so the channels can be mixed side by side in one
// word with room between them: a few multiplications a pixel instead of one a channel.

constexpr uint32_t Blend565(uint32_t backdrop, uint32_t colour, int weight) {
  // Green moves to bits 21 to 26, leaving red (11 to 15) and blue (0 to 4) eleven bits each.
  constexpr uint32_t kSpread = 0x07E0F81Fu;
  const uint32_t w = static_cast<uint32_t>(weight) & 31u;
  const uint32_t c = ((colour & 0xFFFFu) | (colour << 16)) & kSpread;
  const uint32_t b = ((backdrop & 0xFFFFu) | (backdrop << 16)) & kSpread;
  const uint32_t mixed = (((32u - w) * c + w * b) >> 5) & kSpread;
  return (mixed & 0xF81Fu) | ((mixed >> 16) & 0x07E0u);
}

constexpr uint32_t Blend8888(uint32_t backdrop, uint32_t colour, int weight) {
  // Red and blue share one word, sixteen bits each; green has its own.
  const uint32_t w = static_cast<uint32_t>(weight) & 255u;
  const uint32_t v = 256u - w;
  const uint32_t redBlue =
      (((colour & 0xFF00FFu) * v + (backdrop & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t green = (((colour & 0xFF00u) * v + (backdrop & 0xFF00u) * w) >> 8) & 0xFF00u;
  return redBlue | green;
}

}  // namespace quellmar
