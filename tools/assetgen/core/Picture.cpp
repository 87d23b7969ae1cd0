/*
 * Holds an image in a cairo surface and moves between cairo's premultiplied pixels and straight
 * 8-bit channels. Drawing, pasting and cropping go through cairo contexts, while At and Set reach
 * into the surface memory and so have to flush before and mark dirty after a change. Comparison,
 * Mask and Opaque are built on At and Set. Each Picture owns one surface: copies get their own,
 * and moves hand it over.
 */
#include "core/Picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Output.h"

namespace assetgen {

Colour Colour::Mix(const Colour& other, double t) const {
  return Colour{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                a + (other.a - a) * t};
}

Colour Colour::Shade(double factor) const {
  if (factor <= 1.0) return Colour{r * factor, g * factor, b * factor, a};
  const double t = std::min(factor - 1.0, 1.0);
  return Colour{r + (1.0 - r) * t, g + (1.0 - g) * t, b + (1.0 - b) * t, a};
}

double Luma(Rgba8 pixel) { return 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b; }

double Luma(const Colour& colour) {
  return 255.0 * (0.2126 * colour.r + 0.7152 * colour.g + 0.0722 * colour.b);
}

void SetSource(cairo_t* cr, const Colour& colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

namespace {

cairo_surface_t* NewSurface(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) Fail("cannot create a picture");
  return surface;
}

// The stride counts bytes and may exceed width * 4, so the offset is added before the cast to
// pixels.
uint32_t* Row(cairo_surface_t* surface, int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), surface_(NewSurface(width, height)) {}

Picture::Picture(const Picture& other) : Picture(other.width_, other.height_) {
  // The new surface starts transparent, and Replace copies opacity too, so half-transparent pixels
  // arrive unblended.
  Replace(other, 0, 0);
}

Picture& Picture::operator=(const Picture& other) {
  // Builds a full copy first and then moves it in; the old surface goes away with the temporary.
  if (this != &other) *this = Picture(other);
  return *this;
}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)) {}

// Swapping gives the old surface to other, whose destructor releases it.
Picture& Picture::operator=(Picture&& other) noexcept {
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(surface_, other.surface_);
  return *this;
}

Picture::~Picture() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

Context Picture::Draw() {
  cairo_t* cr = cairo_create(surface_);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  return Context(cr);
}

Rgba8 Picture::At(int x, int y) const {
  // Finishes pending cairo drawing so that the memory read next is up to date.
  cairo_surface_flush(surface_);
  const uint32_t p = Row(surface_, y)[x];
  const uint32_t a = p >> 24;
  // Also keeps the division below from dividing by zero.
  if (a == 0) return Rgba8{};
  // Undo cairo's premultiplication, rounding to nearest.
  auto straight = [a](uint32_t c) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  };
  return Rgba8{straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
               static_cast<uint8_t>(a)};
}

void Picture::Set(int x, int y, Rgba8 pixel) {
  cairo_surface_flush(surface_);
  // Rounds to nearest, yet 8 bits lose detail at low opacity: 200 at opacity 128 is stored as 100,
  // and At returns 199.
  auto premultiplied = [&pixel](uint8_t c) {
    return static_cast<uint32_t>((c * pixel.a + 127) / 255);
  };
  Row(surface_, y)[x] = (static_cast<uint32_t>(pixel.a) << 24) | (premultiplied(pixel.r) << 16) |
                        (premultiplied(pixel.g) << 8) | premultiplied(pixel.b);
  // Tells cairo that the memory changed behind its back, so later drawing does not use stale
  // contents.
  cairo_surface_mark_dirty(surface_);
}

void Picture::Paste(const Picture& source, int x, int y) {
  Context cr = Draw();
  cairo_set_source_surface(cr.get(), source.surface_, x, y);
  cairo_paint(cr.get());
}

void Picture::Replace(const Picture& source, int x, int y) {
  Context cr = Draw();
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  // The source operator with a plain paint would also clear everything outside source; filling
  // just this rectangle leaves the rest alone.
  cairo_rectangle(cr.get(), x, y, source.width_, source.height_);
  cairo_set_source_surface(cr.get(), source.surface_, x, y);
  cairo_fill(cr.get());
}

Picture Picture::Crop(int x, int y, int width, int height) const {
  Picture part(width, height);
  Context cr = part.Draw();
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  // The negative offset brings (x, y) to the origin of part. Beyond the source's edges cairo
  // supplies transparent pixels.
  cairo_set_source_surface(cr.get(), surface_, -x, -y);
  cairo_paint(cr.get());
  return part;
}

bool Picture::operator==(const Picture& other) const {
  if (width_ != other.width_ || height_ != other.height_) return false;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // At returns the same zero pixel for every fully transparent one, so hidden colour cannot
      // make two pictures differ.
      if (!(At(x, y) == other.At(x, y))) return false;
    }
  }
  return true;
}

Picture Picture::Mask() const {
  Picture mask(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const uint8_t a = At(x, y).a;
      mask.Set(x, y, Rgba8{a, a, a, 255});
    }
  }
  return mask;
}

Picture Picture::Opaque() const {
  Picture result(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Rgba8 p = At(x, y);
      p.a = 255;
      result.Set(x, y, p);
    }
  }
  return result;
}

}  // namespace assetgen
