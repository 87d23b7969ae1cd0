// The keyed copy goes by a list of each row's opaque runs, built once per picture. Small
// drawn pictures against a plain pixel-by-pixel keyed copy: runs at both edge columns,
// empty and fully opaque rows, single pixels, rectangles that cut runs, and pictures that
// change after a first copy (the list must follow them), in both pixel layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace plat {
namespace {

// '.' is the key (raw 0); any other character a pixel of its own value.
struct Picture {
  const char* name;
  std::vector<std::string> rows;
};

const Picture kPictures[] = {
    {"edge columns", {"a......b", "ab....cd", "a.......", ".......b"}},
    {"empty and full rows", {"........", "abcdefgh", "........", "abcdefgh"}},
    {"single pixels", {"a.b.c.d.", ".a.b.c.d", "a......a", "...aa..."}},
    {"one column", {"a", ".", "b", "c"}},
    {"everything keyed", {"....", "....", "...."}},
    {"long and short runs", {"aaaaaaa.b.cccccc", "a.aa.aaa.aaaa.aa", "................"}},
};

uint32_t Value(char c, int bits) {
  const uint32_t v = static_cast<uint32_t>(c - 'a' + 1) * 0x010203u;
  return bits == 16 ? v & 0xFFFFu : v | 0xFF000000u;
}

void Paint(Surface& surface, const Picture& picture, int bits) {
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const char c = picture.rows[y][x];
      surface.SetPixel(x, y, c == '.' ? 0 : Value(c, bits));
    }
  }
}

void FillDistinct(Surface& surface, uint32_t seed) {
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      surface.SetPixel(x, y, (seed + 977u * x + 131u * y) & 0x7FFFu);
    }
  }
}

// Copies every sub-rectangle of the source to (1, 1) of a fresh destination both ways and
// compares every destination pixel.
void ExpectEveryRectangleMatches(const Surface& source, int bits, const std::string& what) {
  const int w = source.Width(), h = source.Height();
  for (int top = 0; top < h; ++top) {
    for (int bottom = top + 1; bottom <= h; ++bottom) {
      for (int left = 0; left < w; ++left) {
        for (int right = left + 1; right <= w; ++right) {
          Surface dest(w + 2, h + 2, bits), expected(w + 2, h + 2, bits);
          FillDistinct(dest, 5);
          FillDistinct(expected, 5);
          const Rect from{left, top, right, bottom};
          ASSERT_EQ(dest.BltFast(1, 1, source, from, true), DD_OK);
          for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
              const uint32_t p = source.Pixel(x, y);
              if (p != 0) expected.SetPixel(1 + x - left, 1 + y - top, p);
            }
          }
          for (int y = 0; y < h + 2; ++y) {
            for (int x = 0; x < w + 2; ++x) {
              ASSERT_EQ(dest.Pixel(x, y), expected.Pixel(x, y))
                  << what << ", " << bits << " bits, rectangle (" << left << ", " << top << ") - ("
                  << right << ", " << bottom << "), pixel (" << x << ", " << y << ")";
            }
          }
        }
      }
    }
  }
}

TEST(OpaqueRunsTest, EveryRectangleOfEachPictureCopiesAsThePixelByPixelKeyedCopy) {
  for (int bits : {16, 32}) {
    for (const Picture& picture : kPictures) {
      const int w = static_cast<int>(picture.rows[0].size());
      const int h = static_cast<int>(picture.rows.size());
      Surface source(w, h, bits);
      source.SetColourKey(true);
      Paint(source, picture, bits);
      ExpectEveryRectangleMatches(source, bits, picture.name);
    }
  }
}

// After a first keyed copy has built the list, each way of changing the picture must show
// in the next copy: the list of the old picture would copy the old opaque pixels.
TEST(OpaqueRunsTest, AChangedPictureCopiesAsItIsNow) {
  const Picture& before = kPictures[0];
  const Picture& after = kPictures[2];
  enum Change { kSetPixel, kLockAndWrite, kCopyOnto, kStretchOnto, kSwap };
  const struct {
    Change change;
    const char* name;
  } kChanges[] = {{kSetPixel, "set pixel by pixel"},
                  {kLockAndWrite, "written through a lock"},
                  {kCopyOnto, "copied onto"},
                  {kStretchOnto, "stretched onto"},
                  {kSwap, "swapped with another picture"}};
  for (int bits : {16, 32}) {
    for (const auto& way : kChanges) {
      Surface source(8, 4, bits), next(8, 4, bits), scratch(8, 4, bits);
      source.SetColourKey(true);
      Paint(source, before, bits);
      Paint(next, after, bits);
      scratch.BltFast(0, 0, source, Rect{0, 0, 8, 4}, true);  // builds the list
      switch (way.change) {
        case kSetPixel: Paint(source, after, bits); break;
        case kLockAndWrite: {
          uint8_t* pixels = nullptr;
          int pitch = 0;
          ASSERT_EQ(source.Lock(pixels, pitch), DD_OK);
          for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
              const uint32_t p = next.Pixel(x, y);
              std::memcpy(pixels + y * pitch + x * (bits / 8), &p, bits / 8);
            }
          }
          source.Unlock();
          break;
        }
        case kCopyOnto:
          ASSERT_EQ(source.BltFast(0, 0, next, Rect{0, 0, 8, 4}, false), DD_OK);
          break;
        case kStretchOnto: {
          const Rect all{0, 0, 8, 4};
          Surface half(4, 2, bits);
          Paint(half, Picture{"", {"a.b.", ".c.d"}}, bits);
          Paint(next, Picture{"", {"aa..bb..", "aa..bb..", "..cc..dd", "..cc..dd"}}, bits);
          ASSERT_EQ(source.Blt(all, half, nullptr), DD_OK);
          break;
        }
        case kSwap:
          source.SwapPixels(next);
          Paint(next, after, bits);  // for the check below: the source now holds this
          break;
      }
      ExpectEveryRectangleMatches(source, bits, way.name);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
          ASSERT_EQ(source.Pixel(x, y), next.Pixel(x, y)) << way.name << " changed it";
        }
      }
    }
  }
}

}  // namespace
}  // namespace plat
