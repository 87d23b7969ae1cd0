/*
 * Holds a picture as one block of bytes and copies rectangles between pictures of the same depth.
 * A copy first checks for lost surfaces, bounds and depth, then moves whole rows, runs or single
 * pixels, and last reports the touched area through Changed, where a derived surface can present
 * it. Keyed copies read a cached list of the source's non-zero stretches, so code here that writes
 * pixels or hands them out also drops that list. A surface set to report only real changes
 * compares before it writes in plain copies.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

#include "platform/RowDifference.h"

namespace plat {

namespace {

// Right and bottom are exclusive, so they may equal the width and height. Empty and reversed
// rectangles are refused too, which keeps the divisions in Blt away from zero.
bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right &&
         r.top < r.bottom;
}

}  // namespace

// Rows follow each other without padding: 640 pixels at 16 bits give a pitch of 1280 bytes. The
// picture starts as all zeros, which is black and, to a keyed copy, transparent.
Surface::Surface(int width, int height, int bitsPerPixel)
    : width_(width),
      height_(height),
      bitsPerPixel_(bitsPerPixel),
      pitch_(width * (bitsPerPixel / 8)),
      pixels_(static_cast<size_t>(pitch_) * static_cast<size_t>(height), 0) {}

// On failure both outputs stay untouched. A lost surface is reported ahead of a code set by
// FailLocks.
int32_t Surface::Lock(uint8_t*& pixels, int& pitch) {
  if (lost_) return DDERR_SURFACELOST;
  if (lockFailure_ != DD_OK) return lockFailure_;
  locked_ = true;
  ForgetOpaqueRuns();  // the caller may write any pixel
  pixels = pixels_.data();
  pitch = pitch_;
  return DD_OK;
}

void Surface::Unlock() {
  if (!locked_) return;
  locked_ = false;
  // Writes through the locked pointer are not tracked, so the whole surface is reported.
  Changed(Rect{0, 0, width_, height_}, Rect{0, 0, width_, height_});
}

int32_t Surface::Restore() {
  lost_ = false;
  return DD_OK;
}

// The coordinates are not checked; the caller keeps them inside. At 32 bits the unused top byte is
// part of the value, so a pixel with only that byte set does not count as 0.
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

// Does not call Changed: Blt, which draws through it, reports the area once at the end.
void Surface::SetPixel(int x, int y, uint32_t raw) {
  ForgetOpaqueRuns();
  uint8_t* p = pixels_.data() + static_cast<size_t>(y) * pitch_;
  if (bitsPerPixel_ == 16) {
    uint16_t word = static_cast<uint16_t>(raw);
    std::memcpy(p + 2 * x, &word, 2);
  } else {
    std::memcpy(p + 4 * x, &raw, 4);
  }
}

int32_t Surface::BltFast(int x, int y, const Surface& source, const Rect& sourceRect, bool keyed) {
  if (lost_ || source.lost_) return DDERR_SURFACELOST;
  Rect dest{x, y, x + sourceRect.Width(), y + sourceRect.Height()};
  if (!Inside(sourceRect, source.width_, source.height_) || !Inside(dest, width_, height_) ||
      source.bitsPerPixel_ != bitsPerPixel_) {
    return DDERR_INVALIDRECT;
  }
  ForgetOpaqueRuns();
  const bool skipBlack = keyed && source.colourKey_;
  const std::vector<OpaqueRun>* runs = skipBlack ? &source.OpaqueRuns() : nullptr;
  const int bytes = bitsPerPixel_ / 8;
  const size_t rowBytes = static_cast<size_t>(sourceRect.Width()) * bytes;
  // Starts as an empty range, so that first <= last holds only once a row has been counted.
  int firstChanged = dest.bottom, lastChanged = dest.top - 1;
  // The columns [changedLeft, changedRight) of dest that really changed.
  int changedLeft = sourceRect.Width(), changedRight = 0;
  for (int row = 0; row < sourceRect.Height(); ++row) {
    const uint8_t* from = source.pixels_.data() +
                          static_cast<size_t>(sourceRect.top + row) * source.pitch_ +
                          static_cast<size_t>(sourceRect.left) * bytes;
    uint8_t* to =
        pixels_.data() + static_cast<size_t>(y + row) * pitch_ + static_cast<size_t>(x) * bytes;
    if (!skipBlack && reportRealChanges_) {
      int first = 0, end = 0;
      // Only the differing span is written. A row that differs at columns 10 and 20 gives first 10
      // and end 21, so 11 pixels are copied; a later row differing at column 5 alone widens the
      // reported columns to [5, 21).
      if (!RowDifference(to, from, sourceRect.Width(), bytes, first, end)) continue;
      const size_t skipped = static_cast<size_t>(first) * bytes;
      std::memcpy(to + skipped, from + skipped, static_cast<size_t>(end - first) * bytes);
      changedLeft = std::min(changedLeft, first);
      changedRight = std::max(changedRight, end);
      firstChanged = std::min(firstChanged, y + row);
      lastChanged = y + row;
      continue;
    }
    if (!skipBlack) {
      std::memcpy(to, from, rowBytes);
      continue;
    }
    // Keyed rows count as changed without a comparison, so the area reported for them is all of
    // dest.
    firstChanged = std::min(firstChanged, y + row);
    lastChanged = y + row;
    const int sourceRow = sourceRect.top + row;
    // The next row's start index ends this row's runs; the table's extra last entry makes that
    // work for the bottom row. Runs lie left to right, so the first one past the rectangle ends
    // the row.
    for (int k = source.rowRuns_[sourceRow]; k < source.rowRuns_[sourceRow + 1]; ++k) {
      const OpaqueRun& run = (*runs)[k];
      if (run.first >= sourceRect.right) break;
      const int first = std::max(run.first, sourceRect.left);
      // A run [10, 50) under source columns [20, 40) is cut to [20, 40). Both row pointers already
      // stand at the rectangle's left edge, hence the subtraction below.
      const int end = std::min(run.end, sourceRect.right);
      if (first >= end) continue;
      std::memcpy(to + static_cast<size_t>(first - sourceRect.left) * bytes,
                  from + static_cast<size_t>(first - sourceRect.left) * bytes,
                  static_cast<size_t>(end - first) * bytes);
    }
  }
  if (!reportRealChanges_) {
    Changed(dest, dest);
  } else if (skipBlack && firstChanged <= lastChanged) {
    Changed(Rect{dest.left, firstChanged, dest.right, lastChanged + 1}, dest);
  } else if (firstChanged <= lastChanged) {
    Changed(Rect{x + changedLeft, firstChanged, x + changedRight, lastChanged + 1}, dest);
  }
  return DD_OK;
}

// The source's colour key plays no part here: black pixels are copied as well.
int32_t Surface::Blt(const Rect& dest, const Surface& source, const Rect* sourceRect) {
  if (lost_ || source.lost_) return DDERR_SURFACELOST;
  ForgetOpaqueRuns();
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
    // Nearest pixel, rounded down: stretching 320 rows to 640, row 5 reads source row 5 * 320 /
    // 640 = 2 and row 639 reads 319, so sampling stays inside the rectangle.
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

// Only the storage is exchanged, not size, pitch or depth, so both surfaces must agree in those.
void Surface::SwapPixels(Surface& other) {
  pixels_.swap(other.pixels_);
  ForgetOpaqueRuns();
  other.ForgetOpaqueRuns();
  Changed(Rect{0, 0, width_, height_}, Rect{0, 0, width_, height_});
  other.Changed(Rect{0, 0, other.width_, other.height_}, Rect{0, 0, other.width_, other.height_});
}

// One pass over the picture: each row's maximal stretches of pixels that are not 0.
const std::vector<Surface::OpaqueRun>& Surface::OpaqueRuns() const {
  if (runsBuilt_) return runs_;
  runs_.clear();
  rowRuns_.assign(static_cast<size_t>(height_) + 1, 0);
  for (int y = 0; y < height_; ++y) {
    rowRuns_[y] = static_cast<int>(runs_.size());
    int x = 0;
    while (x < width_) {
      while (x < width_ && Pixel(x, y) == 0) ++x;
      const int first = x;
      while (x < width_ && Pixel(x, y) != 0) ++x;
      // A row 0 0 7 7 0 9 gives [2, 4) and [5, 6). Trailing zeros leave first equal to x and add
      // nothing.
      if (first < x) runs_.push_back(OpaqueRun{first, x});
    }
  }
  rowRuns_[height_] = static_cast<int>(runs_.size());
  runsBuilt_ = true;
  return runs_;
}

uint32_t PackPixel(int bitsPerPixel, uint8_t red, uint8_t green, uint8_t blue) {
  if (bitsPerPixel == 16) {
    // Red 255, green 128, blue 8 become 31, 32 and 1, packed as 0xFC01. Very dark colours such as
    // (7, 3, 7) become 0, which a keyed copy skips.
    return static_cast<uint32_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
  }
  return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
}

}  // namespace plat
