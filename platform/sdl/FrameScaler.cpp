#include "platform/sdl/FrameScaler.h"

#include <algorithm>
#include <cstring>

#include "platform/FrameSize.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

// A frame pixel as 0x00RRGGBB; 5-6-5 channels are widened by repeating their high bits.
uint32_t ToRgb888(const uint8_t* frameRow, int x, int bytesPerPixel) {
  if (bytesPerPixel == 4) {
    uint32_t p;
    std::memcpy(&p, frameRow + 4 * x, 4);
    return p & 0xFFFFFFu;
  }
  uint16_t p;
  std::memcpy(&p, frameRow + 2 * x, 2);
  const uint32_t r = (p >> 11) & 0x1Fu, g = (p >> 5) & 0x3Fu, b = p & 0x1Fu;
  return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}

bool IsRgb888(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// a and b mixed, b weighted by weight / 256: red and blue in one product, green in another.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8;
  const uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8;
  return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}

// Two rows mixed channel by channel, the second weighted by weight / 256. This is most of
// the work of a blended frame, so on x86-64 it takes 16 bytes at a time.
void BlendRows(const uint32_t* upper, const uint32_t* lower, uint32_t weight, int width,
               uint32_t* out) {
  const size_t bytes = static_cast<size_t>(width) * 4;
  if (weight == 0) {
    std::memcpy(out, upper, bytes);
    return;
  }
  const auto* a = reinterpret_cast<const uint8_t*>(upper);
  const auto* b = reinterpret_cast<const uint8_t*>(lower);
  auto* mixed = reinterpret_cast<uint8_t*>(out);
  const auto keep = static_cast<uint16_t>(256 - weight);
  const auto take = static_cast<uint16_t>(weight);
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keepWide = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i takeWide = _mm_set1_epi16(static_cast<short>(take));
  auto half = [&](__m128i x, __m128i y) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, keepWide), _mm_mullo_epi16(y, takeWide)),
                          8);
  };
  for (; i + 16 <= bytes; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i low = half(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
    const __m128i high = half(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < bytes; ++i) {
    mixed[i] = static_cast<uint8_t>(static_cast<uint16_t>(a[i] * keep + b[i] * take) >> 8);
  }
}

}  // namespace

void FrameScaler::MakeSamples(int count, int frameSize, std::vector<Sample>& samples) {
  samples.resize(static_cast<size_t>(count));
  for (int d = 0; d < count; ++d) {
    const long long centre =
        (static_cast<long long>(2 * d + 1) * frameSize * 256) / (2LL * count) - 128;
    const long long position = std::clamp(centre, 0LL, static_cast<long long>(frameSize - 1) * 256);
    const int index = static_cast<int>(position >> 8);
    samples[static_cast<size_t>(d)] = {index, std::min(index + 1, frameSize - 1),
                                       static_cast<uint32_t>(position & 255)};
  }
}

void FrameScaler::Draw(SDL_Surface* target, const FrameLayout& layout, const uint8_t* frame,
                       int pitch, int bitsPerPixel, const Rect& changed, SDL_Rect& written) {
  frame_ = frame;
  pitch_ = pitch;
  bytesPerPixel_ = bitsPerPixel / 8;
  Rect part;
  part.left = std::clamp(changed.left, 0, kFrameWidth);
  part.right = std::clamp(changed.right, part.left, kFrameWidth);
  part.top = std::clamp(changed.top, 0, kFrameHeight);
  part.bottom = std::clamp(changed.bottom, part.top, kFrameHeight);
  written = SDL_Rect{layout.area.x, layout.area.y, 0, 0};
  if (part.top >= part.bottom || part.left >= part.right) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  if (layout.sharpScale > 0) {
    DrawSharp(target, layout, part, written);
  } else {
    DrawSmooth(target, layout, part, written);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

// Each frame row is widened and repeated across once; the window rows that repeat it
// below are copies of the first.
void FrameScaler::DrawSharp(SDL_Surface* target, const FrameLayout& layout, const Rect& changed,
                            SDL_Rect& written) {
  const int scale = layout.sharpScale;
  const SDL_Rect& area = layout.area;
  const int windowBytes = target->format->BytesPerPixel;
  const int width = changed.Width() * scale;
  const size_t spanBytes = static_cast<size_t>(width) * windowBytes;
  auto windowRow = [&](int dy) {
    return static_cast<uint8_t*>(target->pixels) +
           static_cast<size_t>(area.y + dy) * target->pitch +
           static_cast<size_t>(area.x + changed.left * scale) * windowBytes;
  };
  const bool direct = IsRgb888(target->format->format);
  const bool plainCopy = scale == 1 && bytesPerPixel_ == 4 && direct;
  out_.resize(static_cast<size_t>(width));
  for (int row = changed.top; row < changed.bottom; ++row) {
    uint8_t* to = windowRow(row * scale);
    if (plainCopy) {
      std::memcpy(to, frame_ + static_cast<size_t>(row) * pitch_ + 4 * changed.left, spanBytes);
      continue;
    }
    Widen(row, changed.left, changed.right);
    // Straight into the window's row when it has the frame's own layout.
    uint32_t* out = direct ? reinterpret_cast<uint32_t*>(to) : out_.data();
    for (int x = changed.left; x < changed.right; ++x) {
      const uint32_t pixel = wide_[static_cast<size_t>(x)];
      for (int k = 0; k < scale; ++k) *out++ = pixel;
    }
    if (!direct) Store(target, out_.data(), width, to);
    for (int k = 1; k < scale; ++k) std::memcpy(windowRow(row * scale + k), to, spanBytes);
  }
  written = SDL_Rect{area.x + changed.left * scale, area.y + changed.top * scale, width,
                     changed.Height() * scale};
}

// A window row blends two neighbouring frame rows, each already blended across; the
// window pixels written are those that read any of the changed frame pixels.
void FrameScaler::DrawSmooth(SDL_Surface* target, const FrameLayout& layout, const Rect& changed,
                             SDL_Rect& written) {
  const SDL_Rect& area = layout.area;
  if (!SDL_RectEquals(&area, &sampledFor_)) {
    MakeSamples(area.w, kFrameWidth, columns_);
    MakeSamples(area.h, kFrameHeight, rows_);
    // Each column's two weights, once per channel of each of its two frame pixels.
    columnWeights_.resize(8 * static_cast<size_t>(area.w));
    for (size_t dx = 0; dx < columns_.size(); ++dx) {
      for (size_t k = 0; k < 4; ++k) {
        columnWeights_[8 * dx + k] = static_cast<uint16_t>(256 - columns_[dx].weight);
        columnWeights_[8 * dx + 4 + k] = static_cast<uint16_t>(columns_[dx].weight);
      }
    }
    sampledFor_ = area;
  }
  blendedRow_[0] = blendedRow_[1] = -1;  // the frame's pixels may have changed since
  // The samples only grow along a row or a column, so the ones that read the change are
  // one run of each.
  auto reading = [](const std::vector<Sample>& samples, int from, int to, int& first, int& end) {
    const int count = static_cast<int>(samples.size());
    first = 0;
    while (first < count && samples[static_cast<size_t>(first)].next < from) ++first;
    end = first;
    while (end < count && samples[static_cast<size_t>(end)].index < to) ++end;
  };
  int firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;
  reading(rows_, changed.top, changed.bottom, firstRow, endRow);
  reading(columns_, changed.left, changed.right, firstColumn, endColumn);
  const int width = endColumn - firstColumn;
  out_.resize(static_cast<size_t>(area.w));
  for (int dy = firstRow; dy < endRow; ++dy) {
    const Sample& sample = rows_[static_cast<size_t>(dy)];
    const uint32_t* upper = BlendedRow(sample.index, firstColumn, endColumn);
    const uint32_t* lower = BlendedRow(sample.next, firstColumn, endColumn);
    BlendRows(upper + firstColumn, lower + firstColumn, sample.weight, width,
              out_.data() + firstColumn);
    uint8_t* to = static_cast<uint8_t*>(target->pixels) +
                  static_cast<size_t>(area.y + dy) * target->pitch +
                  static_cast<size_t>(area.x + firstColumn) * target->format->BytesPerPixel;
    Store(target, out_.data() + firstColumn, width, to);
  }
  written = SDL_Rect{area.x + firstColumn, area.y + firstRow, width, endRow - firstRow};
}

// One loop per layout, so that neither tests the layout at every pixel.
void FrameScaler::Widen(int row, int left, int right) {
  wide_.resize(kFrameWidth + 1);
  const uint8_t* from = frame_ + static_cast<size_t>(row) * pitch_;
  uint32_t* to = wide_.data();
  if (bytesPerPixel_ == 4) {
    for (int x = left; x < right; ++x) to[x] = ToRgb888(from, x, 4);
  } else {
    for (int x = left; x < right; ++x) to[x] = ToRgb888(from, x, 2);
  }
}

const uint32_t* FrameScaler::BlendedRow(int row, int first, int end) {
  const int slot = row & 1;
  std::vector<uint32_t>& blended = blended_[slot];
  if (blendedRow_[slot] == row) return blended.data();
  // The frame pixels the window columns read: each reads its index and the pixel after it
  // (weighted 0 where that is past the changed part).
  const int left = columns_[static_cast<size_t>(first)].index;
  const int right = columns_[static_cast<size_t>(end - 1)].next + 1;
  Widen(row, left, right);
  blended.resize(columns_.size());
  int dx = first;
#if defined(__SSE2__)
  // A window pixel reads two neighbouring frame pixels, loaded together; each channel of
  // each is multiplied by its weight, and the two halves summed.
  wide_[kFrameWidth] = wide_[kFrameWidth - 1];  // the last column's neighbour, weighted 0
  const __m128i zero = _mm_setzero_si128();
  for (; dx < end; ++dx) {
    const Sample& sample = columns_[static_cast<size_t>(dx)];
    const __m128i weights = _mm_loadu_si128(
        reinterpret_cast<const __m128i*>(&columnWeights_[8 * static_cast<size_t>(dx)]));
    const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                                               &wide_[static_cast<size_t>(sample.index)])),
                                           zero);
    __m128i sum = _mm_mullo_epi16(pair, weights);
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
    blended[static_cast<size_t>(dx)] =
        static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
  }
#endif
  for (; dx < end; ++dx) {
    const Sample& sample = columns_[static_cast<size_t>(dx)];
    blended[static_cast<size_t>(dx)] =
        Blend(wide_[static_cast<size_t>(sample.index)], wide_[static_cast<size_t>(sample.next)],
              sample.weight);
  }
  blendedRow_[slot] = row;
  return blended.data();
}

void FrameScaler::Store(SDL_Surface* target, const uint32_t* pixels, int width, uint8_t* to) {
  if (IsRgb888(target->format->format)) {
    std::memcpy(to, pixels, static_cast<size_t>(width) * 4);
  } else {
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, pixels, width * 4, target->format->format,
                      to, target->pitch);
  }
}

}  // namespace plat
