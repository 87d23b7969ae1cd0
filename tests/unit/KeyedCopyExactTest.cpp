// The keyed copy's runs against a plain pixel-by-pixel keyed copy: seeded random pictures
// with long clear and set stretches and scattered clear pixels, rectangles of every width
// and offset, in both pixel layouts.
#include <gtest/gtest.h>

#include <random>

#include "platform/Surface.h"

namespace plat {
namespace {

TEST(KeyedCopyExactTest, RunsGiveThePixelByPixelResultInBothLayouts) {
  std::mt19937 random(20261218u);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  for (int bits : {16, 32}) {
    const uint32_t mask = bits == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    for (int round = 0; round < 200; ++round) {
      Surface source(70, 20, bits), dest(90, 24, bits), expected(90, 24, bits);
      source.SetColourKey(true);
      for (int y = 0; y < 20; ++y) {
        int x = 0;
        while (x < 70) {  // stretches of clear, set or mixed pixels
          const int kind = below(3), length = 1 + below(20);
          for (int k = 0; k < length && x < 70; ++k, ++x) {
            const bool clear = kind == 0 || (kind == 2 && below(2) == 0);
            source.SetPixel(x, y, clear ? 0 : (random() & mask) | 1u);
          }
        }
      }
      for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 90; ++x) {
          const uint32_t p = random() & mask;
          dest.SetPixel(x, y, p);
          expected.SetPixel(x, y, p);
        }
      }
      const int left = below(70), top = below(20);
      const Rect from{left, top, left + 1 + below(70 - left), top + 1 + below(20 - top)};
      const int x = below(90 - from.Width() + 1), y = below(24 - from.Height() + 1);
      ASSERT_EQ(dest.BltFast(x, y, source, from, true), DD_OK);
      for (int j = 0; j < from.Height(); ++j) {
        for (int i = 0; i < from.Width(); ++i) {
          const uint32_t p = source.Pixel(from.left + i, from.top + j);
          if (p != 0) expected.SetPixel(x + i, y + j, p);
        }
      }
      for (int j = 0; j < 24; ++j) {
        for (int i = 0; i < 90; ++i) {
          ASSERT_EQ(dest.Pixel(i, j), expected.Pixel(i, j))
              << bits << " bits, round " << round << ", pixel (" << i << ", " << j << ")";
        }
      }
    }
  }
}

}  // namespace
}  // namespace plat
