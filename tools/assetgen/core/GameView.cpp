/*
 * Reproduces the game's pixel arithmetic in memory. LoadPlane packs a picture file into raw values
 * of one depth, Frame copies or blends such planes, and ToPicture unpacks the result for viewing.
 * A Frame and the planes drawn on it must share a depth, as DrawImage copies raw values unchanged.
 */
#include "core/GameView.h"

#include "core/ImageFile.h"
#include "core/Output.h"

namespace assetgen::view {

// Alpha is dropped. In 5-6-5 the low bits go too, so (7, 3, 7) packs to 0, the value that a keyed
// DrawImage leaves out.
uint32_t Raw(Rgba8 c, Depth depth) {
  if (depth == Depth::True32) return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  return (uint32_t{c.r} >> 3 << 11) | (uint32_t{c.g} >> 2 << 5) | (uint32_t{c.b} >> 3);
}

Rgba8 Shown(uint32_t raw, Depth depth) {
  if (depth == Depth::True32) {
    return Rgba8{static_cast<uint8_t>(raw >> 16), static_cast<uint8_t>(raw >> 8),
                 static_cast<uint8_t>(raw), 255};
  }
  const uint32_t r = (raw >> 11) & 0x1F;
  const uint32_t g = (raw >> 5) & 0x3F;
  const uint32_t b = raw & 0x1F;
  // Repeating the top bits at the bottom stretches 0-31 over 0-255: 31 gives 248 | 7 = 255, and 16
  // gives 128 | 4 = 132.
  return Rgba8{static_cast<uint8_t>(r << 3 | r >> 2), static_cast<uint8_t>(g << 2 | g >> 4),
               static_cast<uint8_t>(b << 3 | b >> 2), 255};
}

// The weight is the share of the backdrop, so 0 gives the pure colour. It wraps instead of
// clamping: -1 acts as 255, or as 31 in 16-bit.
uint32_t Blend(uint32_t backdrop, uint32_t colour, int w, Depth depth) {
  // Floor division of a possibly negative product, as the game computes it.
  auto mix = [](int c, int b, int weight, int scale) {
    const int product = weight * (b - c);
    // Plain division would round towards zero. Colour 255 over 0 at weight 128 gives -32640 / 256,
    // floored to -128, hence 127 and not 128.
    const int quotient = product >= 0 ? product / scale : -((-product + scale - 1) / scale);
    return c + quotient;
  };
  if (depth == Depth::True32) {
    const int weight = ((w % 256) + 256) % 256;
    uint32_t result = 0;
    for (int shift : {0, 8, 16}) {
      const int c = static_cast<int>((colour >> shift) & 0xFF);
      const int b = static_cast<int>((backdrop >> shift) & 0xFF);
      result |= static_cast<uint32_t>(mix(c, b, weight, 256)) << shift;
    }
    return result;
  }
  const int weight = ((w % 32) + 32) % 32;
  uint32_t result = 0;
  const int shifts[3] = {0, 5, 11};
  const uint32_t masks[3] = {0x1F, 0x3F, 0x1F};
  for (int i = 0; i < 3; ++i) {
    const int c = static_cast<int>((colour >> shifts[i]) & masks[i]);
    const int b = static_cast<int>((backdrop >> shifts[i]) & masks[i]);
    result |= static_cast<uint32_t>(mix(c, b, weight, 32)) << shifts[i];
  }
  return result;
}

Plane ToPlane(const Picture& picture, Depth depth) {
  Plane plane{picture.Width(), picture.Height(), {}};
  plane.values.resize(static_cast<size_t>(plane.width) * plane.height);
  for (int x = 0; x < plane.width; ++x) {
    for (int y = 0; y < plane.height; ++y) {
      // Values are stored column by column: (2, 5) in a plane 480 high is at index 965.
      plane.values[static_cast<size_t>(x) * plane.height + y] = Raw(picture.At(x, y), depth);
    }
  }
  return plane;
}

Plane LoadPlane(const std::filesystem::path& path, Depth depth) {
  if (path.extension() == ".bmp") return ToPlane(ReadBmp(path), depth);
  return ToPlane(ReadJpeg(path), depth);
}

Frame::Frame(Depth depth, int width, int height)
    : depth_(depth),
      width_(width),
      height_(height),
      values_(static_cast<size_t>(width) * height, 0) {}

void Frame::DrawImage(int x, int y, const Plane& image, int left, int top, int right, int bottom,
                      bool keyed) {
  if (left < 0 || top < 0 || right > image.width || bottom > image.height || left >= right ||
      top >= bottom) {
    return;
  }
  // An image that does not fit is dropped whole, whereas DrawSprite clips pixel by pixel.
  if (x < 0 || y < 0 || x + (right - left) > width_ || y + (bottom - top) > height_) return;
  for (int i = left; i < right; ++i) {
    for (int j = top; j < bottom; ++j) {
      const uint32_t value = image.At(i, j);
      if (keyed && value == 0) continue;
      At(x + i - left, y + j - top) = value;
    }
  }
}

void Frame::DrawSprite(int x, int y, const Sprite& s, const Frame* backdrop) {
  for (int i = 0; i < s.width; ++i) {
    for (int j = 0; j < s.height; ++j) {
      const int px = x + i;
      const int py = y + j;
      if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
      const uint8_t m = s.alpha->Alpha(s.alphaX + i, s.alphaY + j);
      if (s.skip == Skip::Blank && m == s.blank) continue;
      const int w = s.reference - m;
      // The weight equals the reference exactly when the mask is 0.
      if (s.skip == Skip::ZeroAlpha && w == s.reference) continue;
      const uint32_t colour = s.colour->At(s.colourX + i, s.colourY + j);
      // Without a backdrop, overlapping sprites build up; with one, the new pixel replaces earlier
      // drawing.
      const uint32_t under = backdrop != nullptr ? backdrop->At(px, py) : At(px, py);
      At(px, py) = Blend(under, colour, w, depth_);
    }
  }
}

void Frame::Fill(Rgba8 colour) {
  const uint32_t raw = Raw(colour, depth_);
  for (uint32_t& value : values_) value = raw;
}

Picture Frame::ToPicture() const {
  Picture picture(width_, height_);
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      picture.Set(x, y, Shown(At(x, y), depth_));
    }
  }
  return picture;
}

Picture Enlarge(const Picture& picture, int factor) {
  Picture large(picture.Width() * factor, picture.Height() * factor);
  Context cr = large.Draw();
  cairo_scale(cr.get(), factor, factor);
  cairo_set_source_surface(cr.get(), picture.Surface(), 0, 0);
  // The filter belongs to the current source, so it must be set after it. Nearest keeps enlarged
  // pixels as hard squares.
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
  cairo_paint(cr.get());
  return large;
}

}  // namespace assetgen::view
