#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace assetgen {

// A colour with straight (not premultiplied) channels from 0 to 1.
struct Colour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;

  // 0xRRGGBB with an optional opacity.
  static constexpr Colour Hex(uint32_t rgb, double alpha = 1.0) {
    return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                  alpha};
  }
  constexpr Colour WithAlpha(double alpha) const { return Colour{r, g, b, alpha}; }
  // Mixes toward other: t = 0 keeps this colour, t = 1 gives other (opacity included).
  Colour Mix(const Colour& other, double t) const;
  // Scales the brightness: factor below 1 darkens, above 1 lightens toward white.
  Colour Shade(double factor) const;
};

// One pixel as 8-bit straight channels.
struct Rgba8 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  bool operator==(const Rgba8&) const = default;
};

// The brightness a greyscale picture gives a colour, 0 to 255 (Rec. 709 weights on the
// stored, gamma-encoded channels, as image tools convert to grey).
double Luma(Rgba8 pixel);
double Luma(const Colour& colour);

struct CairoDestroyer {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
// A drawing context on a picture; the picture must outlive it.
using Context = std::unique_ptr<cairo_t, CairoDestroyer>;

// An RGBA picture drawn with cairo (an ARGB32 image surface, premultiplied as cairo keeps it).
// A new picture is fully transparent. The file writers store each pixel's straight colour and
// write fully transparent pixels as pure black; Mask() gives the matching opacity picture.
class Picture {
 public:
  Picture(int width, int height);
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  ~Picture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_surface_t* Surface() const { return surface_; }

  // A fresh cairo context on the picture (anti-aliased, default state).
  Context Draw();

  // Pixel access with straight channels; coordinates must lie inside the picture.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);

  // Composites source over this picture with its top-left corner at (x, y).
  void Paste(const Picture& source, int x, int y);
  // Replaces this picture's pixels under source (opacity included) at (x, y).
  void Replace(const Picture& source, int x, int y);
  // A copy of the rectangle at (x, y); parts outside this picture come out transparent.
  Picture Crop(int x, int y, int width, int height) const;

  // Same size and the same straight pixels everywhere.
  bool operator==(const Picture& other) const;

  // The opacity as an opaque grey picture: white opaque, black transparent.
  Picture Mask() const;
  // Every pixel made fully opaque with its straight colour (transparent ones black).
  Picture Opaque() const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
};

// Sets colour as the context's source.
void SetSource(cairo_t* cr, const Colour& colour);

}  // namespace assetgen
