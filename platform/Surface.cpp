#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height &&
         r.left < r.right && r.top < r.bottom;
}

// A keyed row: source pixels of raw value 0 leave the destination as it is. Runs of eight
// pixels that are all clear or all set are skipped or copied whole; the border drawn over
// every game screen is most of a frame's drawing, and nearly all of it is one or the other.
template <typename Pixel>
void CopyKeyedRow(uint8_t* to, const uint8_t* from, int count) {
  constexpr int kRun = 8;
  int i = 0;
  for (; i + kRun <= count; i += kRun) {
    Pixel source[kRun];
    std::memcpy(source, from + i * sizeof(Pixel), sizeof source);
    int set = 0;
    for (Pixel p : source) set += p != 0 ? 1 : 0;
    if (set == 0) continue;
    if (set == kRun) {
      std::memcpy(to + i * sizeof(Pixel), source, sizeof source);
      continue;
    }
    Pixel dest[kRun];
    std::memcpy(dest, to + i * sizeof(Pixel), sizeof dest);
    for (int k = 0; k < kRun; ++k) dest[k] = source[k] != 0 ? source[k] : dest[k];
    std::memcpy(to + i * sizeof(Pixel), dest, sizeof dest);
  }
  for (; i < count; ++i) {
    Pixel source;
    Pixel dest;
    std::memcpy(&source, from + i * sizeof(Pixel), sizeof(Pixel));
    std::memcpy(&dest, to + i * sizeof(Pixel), sizeof(Pixel));
    dest = source != 0 ? source : dest;
    std::memcpy(to + i * sizeof(Pixel), &dest, sizeof(Pixel));
  }
}

}  // namespace

Surface::Surface(int width, int height, int bitsPerPixel)
    : width_(width),
      height_(height),
      bitsPerPixel_(bitsPerPixel),
      pitch_(width * (bitsPerPixel / 8)),
      pixels_(static_cast<size_t>(pitch_) * static_cast<size_t>(height), 0) {}

int32_t Surface::Lock(uint8_t*& pixels, int& pitch) {
  if (lost_) return DDERR_SURFACELOST;
  if (lockFailure_ != DD_OK) return lockFailure_;
  locked_ = true;
  pixels = pixels_.data();
  pitch = pitch_;
  return DD_OK;
}

void Surface::Unlock() {
  if (!locked_) return;
  locked_ = false;
  Changed(Rect{0, 0, width_, height_}, Rect{0, 0, width_, height_});
}

int32_t Surface::Restore() {
  lost_ = false;
  return DD_OK;
}

uint32_t Surface::Pixel(int x, int y) const {
  const uint8_t* p = pixels_.data() + static_cast<size_t>(y) * pitch_;
  if (bitsPerPixel_ == 16) {
    uint16_t word;
    std::memcpy(&word, p + 2 * x, 2);
    return word;
  }
  uint32_t word;
  std::memcpy(&word, p + 4 * x, 4);
  return word;
}

void Surface::SetPixel(int x, int y, uint32_t raw) {
  uint8_t* p = pixels_.data() + static_cast<size_t>(y) * pitch_;
  if (bitsPerPixel_ == 16) {
    uint16_t word = static_cast<uint16_t>(raw);
    std::memcpy(p + 2 * x, &word, 2);
  } else {
    std::memcpy(p + 4 * x, &raw, 4);
  }
}

int32_t Surface::BltFast(int x, int y, const Surface& source, const Rect& sourceRect,
                         bool keyed) {
  if (lost_ || source.lost_) return DDERR_SURFACELOST;
  Rect dest{x, y, x + sourceRect.Width(), y + sourceRect.Height()};
  if (!Inside(sourceRect, source.width_, source.height_) || !Inside(dest, width_, height_) ||
      source.bitsPerPixel_ != bitsPerPixel_) {
    return DDERR_INVALIDRECT;
  }
  const bool skipBlack = keyed && source.colourKey_;
  const int bytes = bitsPerPixel_ / 8;
  const size_t rowBytes = static_cast<size_t>(sourceRect.Width()) * bytes;
  int firstChanged = dest.bottom, lastChanged = dest.top - 1;
  for (int row = 0; row < sourceRect.Height(); ++row) {
    const uint8_t* from = source.pixels_.data() +
                          static_cast<size_t>(sourceRect.top + row) * source.pitch_ +
                          static_cast<size_t>(sourceRect.left) * bytes;
    uint8_t* to = pixels_.data() + static_cast<size_t>(y + row) * pitch_ +
                  static_cast<size_t>(x) * bytes;
    if (!skipBlack) {
      if (reportRealChanges_ && std::memcmp(to, from, rowBytes) == 0) continue;
      std::memcpy(to, from, rowBytes);
      firstChanged = std::min(firstChanged, y + row);
      lastChanged = y + row;
      continue;
    }
    firstChanged = std::min(firstChanged, y + row);
    lastChanged = y + row;
    if (bytes == 2) {
      CopyKeyedRow<uint16_t>(to, from, sourceRect.Width());
    } else {
      CopyKeyedRow<uint32_t>(to, from, sourceRect.Width());
    }
  }
  if (!reportRealChanges_) {
    Changed(dest, dest);
  } else if (firstChanged <= lastChanged) {
    Changed(Rect{dest.left, firstChanged, dest.right, lastChanged + 1}, dest);
  }
  return DD_OK;
}

int32_t Surface::Blt(const Rect& dest, const Surface& source, const Rect* sourceRect) {
  if (lost_ || source.lost_) return DDERR_SURFACELOST;
  Rect from = sourceRect != nullptr ? *sourceRect : Rect{0, 0, source.width_, source.height_};
  if (!Inside(from, source.width_, source.height_) || !Inside(dest, width_, height_) ||
      source.bitsPerPixel_ != bitsPerPixel_) {
    return DDERR_INVALIDRECT;
  }
  if (from.Width() == dest.Width() && from.Height() == dest.Height()) {
    return BltFast(dest.left, dest.top, source, from, false);  // one to one: rows at a time
  }
  int firstChanged = dest.bottom, lastChanged = dest.top - 1;
  for (int row = 0; row < dest.Height(); ++row) {
    int sy = from.top + row * from.Height() / dest.Height();
    for (int column = 0; column < dest.Width(); ++column) {
      int sx = from.left + column * from.Width() / dest.Width();
      const uint32_t pixel = source.Pixel(sx, sy);
      if (reportRealChanges_ && Pixel(dest.left + column, dest.top + row) == pixel) continue;
      SetPixel(dest.left + column, dest.top + row, pixel);
      firstChanged = std::min(firstChanged, dest.top + row);
      lastChanged = dest.top + row;
    }
  }
  if (!reportRealChanges_) {
    Changed(dest, dest);
  } else if (firstChanged <= lastChanged) {
    Changed(Rect{dest.left, firstChanged, dest.right, lastChanged + 1}, dest);
  }
  return DD_OK;
}

void Surface::SwapPixels(Surface& other) {
  pixels_.swap(other.pixels_);
  Changed(Rect{0, 0, width_, height_}, Rect{0, 0, width_, height_});
  other.Changed(Rect{0, 0, other.width_, other.height_}, Rect{0, 0, other.width_, other.height_});
}

uint32_t PackPixel(int bitsPerPixel, uint8_t red, uint8_t green, uint8_t blue) {
  if (bitsPerPixel == 16) {
    return static_cast<uint32_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
  }
  return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
}

}  // namespace plat
