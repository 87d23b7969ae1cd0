// Where two rows of pixels differ: the present path sends only the pixels that changed, so
// it needs the first and the last differing pixel of each changed row, not only whether
// the rows differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

// The pixels [first, end) of two rows of `pixels` pixels of `bytesPerPixel` bytes span
// every pixel in which they differ; false, and nothing set, when the rows are the same.
inline bool RowDifference(const uint8_t* a, const uint8_t* b, int pixels, int bytesPerPixel,
                          int& first, int& end) {
  const size_t bytes = static_cast<size_t>(pixels) * bytesPerPixel;
  if (std::memcmp(a, b, bytes) == 0) return false;  // the common case, at memcmp's speed
  // Sixteen bytes at a time from each end where SSE2 is there, else eight; the rows
  // differ, so both scans stop inside.
  size_t low = 0;
  size_t high = bytes;
#if defined(__SSE2__)
  auto sameMask = [&](size_t at) {
    return _mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at))));
  };
  while (low + 16 <= bytes && sameMask(low) == 0xFFFF) low += 16;
  while (high >= low + 16 && sameMask(high - 16) == 0xFFFF) high -= 16;
#endif
  while (low + 8 <= bytes) {
    uint64_t x, y;
    std::memcpy(&x, a + low, 8);
    std::memcpy(&y, b + low, 8);
    if (x != y) break;
    low += 8;
  }
  while (a[low] == b[low]) ++low;
  while (high >= low + 8) {
    uint64_t x, y;
    std::memcpy(&x, a + high - 8, 8);
    std::memcpy(&y, b + high - 8, 8);
    if (x != y) break;
    high -= 8;
  }
  while (a[high - 1] == b[high - 1]) --high;
  first = static_cast<int>(low / bytesPerPixel);
  end = static_cast<int>((high + bytesPerPixel - 1) / bytesPerPixel);
  return true;
}

}  // namespace plat
