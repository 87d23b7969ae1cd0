// Pictures in memory in one of the game's two pixel layouts, with the copy operations the
// game draws with. Result codes carry the values the game writes to its failure log.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

constexpr int32_t MakeDisplayError(uint32_t code) {
  return static_cast<int32_t>(0x88760000u | code);
}
constexpr int32_t DD_OK = 0;
constexpr int32_t DDERR_GENERIC = static_cast<int32_t>(0x80004005u);
constexpr int32_t DDERR_INVALIDPARAMS = static_cast<int32_t>(0x80070057u);
constexpr int32_t DDERR_INVALIDRECT = MakeDisplayError(150);
constexpr int32_t DDERR_SURFACELOST = MakeDisplayError(450);
constexpr int32_t DDERR_NOTFLIPPABLE = MakeDisplayError(582);
constexpr int32_t DDERR_WRONGMODE = MakeDisplayError(587);

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Row by row, Pitch bytes a row. 16 bits: 5-6-5 (red in the high bits); 32 bits: blue in
// bits 0-7, green 8-15, red 16-23, the top byte unused.
class Surface {
 public:
  Surface(int width, int height, int bitsPerPixel);
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bitsPerPixel_; }
  int Pitch() const { return pitch_; }

  int32_t Lock(uint8_t*& pixels, int& pitch);
  void Unlock();

  // Copies a rectangle of source to (x, y) without clipping: a rectangle that does not lie
  // inside both surfaces fails with DDERR_INVALIDRECT and copies nothing. Keyed copies skip
  // source pixels of raw value 0 when the source has its colour key set.
  int32_t BltFast(int x, int y, const Surface& source, const Rect& sourceRect, bool keyed);
  // Stretches the source rectangle (the whole source when null) onto dest.
  int32_t Blt(const Rect& dest, const Surface& source, const Rect* sourceRect);

  void SetColourKey(bool on) { colourKey_ = on; }
  bool HasColourKey() const { return colourKey_; }

  bool IsLost() const { return lost_; }
  void MarkLost() { lost_ = true; }
  int32_t Restore();

  uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint32_t raw);

  // The two buffers of a flip chain trade their pictures.
  void SwapPixels(Surface& other);

  // Test seam: the next locks fail with this code (DD_OK lets them succeed again).
  void FailLocks(int32_t code) { lockFailure_ = code; }

 protected:
  // Called after the picture changed through a copy or an unlock, with the area that may
  // have changed and the whole area the copy covered; the visible surface of a back end
  // presents itself from here.
  virtual void Changed(const Rect& /*area*/, const Rect& /*copy*/) {}
  // Plain copies then write and report only the rows that really change: copying the
  // same frame again onto the screen's surface changes nothing and shows nothing.
  void ReportOnlyRealChanges() { reportRealChanges_ = true; }

 private:
  int width_;
  int height_;
  int bitsPerPixel_;
  int pitch_;
  std::vector<uint8_t> pixels_;
  bool colourKey_ = false;
  bool reportRealChanges_ = false;
  bool lost_ = false;
  bool locked_ = false;
  int32_t lockFailure_ = DD_OK;

  // The opaque runs of this picture, row by row, for keyed copies from it: a keyed picture
  // drawn every frame (the border over every game screen) then costs a few row copies
  // instead of a test per pixel. Built on the first keyed copy, dropped whenever the pixels
  // may change.
  struct OpaqueRun {
    int first, end;  // columns [first, end) hold no pixel of raw value 0
  };
  const std::vector<OpaqueRun>& OpaqueRuns() const;
  void ForgetOpaqueRuns() { runsBuilt_ = false; }
  mutable std::vector<OpaqueRun> runs_;
  mutable std::vector<int> rowRuns_;  // row y's runs are runs_[rowRuns_[y] ... rowRuns_[y + 1])
  mutable bool runsBuilt_ = false;
};

// The pixel of one layout from 8-bit channels; the 16-bit layout drops the low bits.
uint32_t PackPixel(int bitsPerPixel, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace plat
