#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/Picture.h"

// A small model of how the game puts the written pictures on screen, in both of its pixel
// layouts, so that the contact sheets show what a player sees: the colour key of BMP files,
// masks read as the low byte of a pixel, and the game's blend with its weight arithmetic.
namespace assetgen::view {

enum class Depth { True32, High16 };

// The raw pixel value the game holds for a colour: 0x00RRGGBB, or 5-6-5.
uint32_t Raw(Rgba8 colour, Depth depth);
// The colour a raw value shows on screen (5-6-5 channels widened by repeating their top bits).
Rgba8 Shown(uint32_t raw, Depth depth);
// The game's blend: w = 0 gives colour, larger w moves toward the backdrop.
uint32_t Blend(uint32_t backdrop, uint32_t colour, int w, Depth depth);

// A picture as raw values, x-major like the game's planes.
struct Plane {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> values;
  uint32_t At(int x, int y) const { return values[static_cast<size_t>(x) * height + y]; }
  uint8_t Alpha(int x, int y) const { return static_cast<uint8_t>(At(x, y) & 0xFF); }
};
Plane ToPlane(const Picture& picture, Depth depth);
Plane LoadPlane(const std::filesystem::path& path, Depth depth);  // .bmp or .jpg

// How a sprite's pixels are skipped, as the game's drawing operations differ in this.
enum class Skip { Blank, ZeroAlpha, Never };

struct Sprite {
  const Plane* colour;
  const Plane* alpha;
  int colourX, colourY;  // top-left of the cell in the colour plane
  int alphaX, alphaY;    // and in the alpha plane
  int width, height;
  uint8_t blank;      // the sheet's blank value (alpha at (1, 1))
  uint8_t reference;  // the sheet's reference value
  Skip skip;
};

// A 640 x 480 frame of raw values.
class Frame {
 public:
  Frame(Depth depth, int width = 640, int height = 480);
  Depth GetDepth() const { return depth_; }
  uint32_t& At(int x, int y) { return values_[static_cast<size_t>(x) * height_ + y]; }
  uint32_t At(int x, int y) const { return values_[static_cast<size_t>(x) * height_ + y]; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Copies a rectangle of an image; keyed skips raw value 0. Like the game, a rectangle that
  // does not fit draws nothing.
  void DrawImage(int x, int y, const Plane& image, int left, int top, int right, int bottom,
                 bool keyed);
  // Blends a sprite at (x, y) against backdrop (this frame when null).
  void DrawSprite(int x, int y, const Sprite& sprite, const Frame* backdrop = nullptr);
  // Fills with one colour.
  void Fill(Rgba8 colour);

  Picture ToPicture() const;
  // The frame as an image to copy from.
  Plane ToPlane() const { return Plane{width_, height_, values_}; }

 private:
  Depth depth_;
  int width_;
  int height_;
  std::vector<uint32_t> values_;
};

// Nearest-neighbour enlargement for looking at single pixels.
Picture Enlarge(const Picture& picture, int factor);

}  // namespace assetgen::view
