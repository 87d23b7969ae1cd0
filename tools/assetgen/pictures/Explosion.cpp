// "Images\Boom\1.bmp" and its mask "2.bmp": the explosion of a special piece in 11 frames.
// The board shows frames 1 to 4, each for about one pass of the loop, so each of them must
// read on its own at a glance: a white-hot fireball, then a bright ring that breaks into
// sparks running out to the cell's edge. Frame 0 is the flash and the rest let the smoke thin
// out to nothing.

#include <cmath>

#include "core/Output.h"
#include "core/Random.h"
#include "core/Registry.h"
#include "core/Sheet.h"

namespace assetgen {

namespace {

constexpr int kFrames = 11;
constexpr double kCentre = 15.0;

void AddStop(cairo_pattern_t* pattern, double offset, double r, double g, double b, double a) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, a);
}

void Disc(cairo_t* cr, double x, double y, double radius, cairo_pattern_t* pattern) {
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
}

void DrawFireball(cairo_t* cr, double radius, double heat) {
  cairo_pattern_t* fire =
      cairo_pattern_create_radial(kCentre, kCentre, 0, kCentre, kCentre, radius);
  AddStop(fire, 0.0, 1.0, 1.0, 0.9, 1.0);
  AddStop(fire, 0.35 * heat, 1.0, 0.92, 0.45, 1.0);
  AddStop(fire, 0.7, 1.0, 0.55, 0.1, 0.95);
  AddStop(fire, 1.0, 0.75, 0.15, 0.02, 0.0);
  Disc(cr, kCentre, kCentre, radius, fire);
  cairo_pattern_destroy(fire);
}

// Puffs of smoke and flame thrown outwards; spread 0 to 1, fade 1 (dense) to 0 (gone).
void DrawPuffs(cairo_t* cr, double spread, double fade, double fire) {
  Random random(11);
  for (int i = 0; i < 9; ++i) {
    const double angle = i * 2.0 * M_PI / 9.0 + random.Between(-0.25, 0.25);
    const double distance = (4.0 + 7.0 * spread) * random.Between(0.8, 1.1);
    const double x = kCentre + distance * std::cos(angle);
    const double y = kCentre + distance * std::sin(angle) - 2.0 * spread;
    const double r = (3.0 + 2.5 * spread) * random.Between(0.8, 1.15);
    cairo_pattern_t* puff = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
    AddStop(puff, 0.0, 0.55 + 0.45 * fire, 0.5 + 0.25 * fire, 0.45, 0.9 * fade);
    AddStop(puff, 0.6, 0.32 + 0.4 * fire, 0.28 + 0.1 * fire, 0.27, 0.7 * fade);
    AddStop(puff, 1.0, 0.2, 0.18, 0.18, 0.0);
    Disc(cr, x, y, r, puff);
    cairo_pattern_destroy(puff);
  }
}

// Bright sparks on a circle of radius, each a hot dot with a soft glow; size 0 to 1.
void DrawSparkRing(cairo_t* cr, double radius, double size, double heat) {
  Random random(23);
  for (int i = 0; i < 10; ++i) {
    const double angle = i * 2.0 * M_PI / 10.0 + random.Between(-0.2, 0.2);
    const double distance = radius * random.Between(0.85, 1.05);
    const double x = kCentre + distance * std::cos(angle);
    const double y = kCentre + distance * std::sin(angle);
    const double r = (1.6 + 1.6 * size) * random.Between(0.85, 1.15);
    cairo_pattern_t* spark = cairo_pattern_create_radial(x, y, 0, x, y, r);
    AddStop(spark, 0.0, 1.0, 1.0, 0.95, 1.0);
    AddStop(spark, 0.45, 1.0, 0.85 + 0.1 * heat, 0.35 + 0.3 * heat, 0.95);
    AddStop(spark, 1.0, 1.0, 0.45, 0.05, 0.0);
    Disc(cr, x, y, r, spark);
    cairo_pattern_destroy(spark);
  }
}

// A glowing ring: the shock front of the blast.
void DrawShockRing(cairo_t* cr, double radius, double width, double alpha) {
  cairo_pattern_t* ring = cairo_pattern_create_radial(kCentre, kCentre, radius - width, kCentre,
                                                      kCentre, radius + width);
  AddStop(ring, 0.0, 1.0, 0.7, 0.2, 0.0);
  AddStop(ring, 0.5, 1.0, 0.97, 0.75, alpha);
  AddStop(ring, 1.0, 1.0, 0.6, 0.1, 0.0);
  Disc(cr, kCentre, kCentre, radius + width, ring);
  cairo_pattern_destroy(ring);
}

void DrawFrame(cairo_t* cr, int frame) {
  switch (frame) {
    case 0: {  // the flash
      cairo_pattern_t* flash =
          cairo_pattern_create_radial(kCentre, kCentre, 0, kCentre, kCentre, 11);
      AddStop(flash, 0.0, 1, 1, 1, 1);
      AddStop(flash, 0.4, 1, 0.95, 0.7, 1);
      AddStop(flash, 1.0, 1, 0.7, 0.2, 0);
      Disc(cr, kCentre, kCentre, 11, flash);
      cairo_pattern_destroy(flash);
      break;
    }
    case 1:  // white-hot
      DrawFireball(cr, 14.5, 1.6);
      DrawSparkRing(cr, 9.0, 0.6, 1.0);
      break;
    case 2:  // the fireball opens into a ring
      DrawFireball(cr, 12.0, 1.2);
      DrawShockRing(cr, 10.5, 3.0, 1.0);
      DrawSparkRing(cr, 11.0, 0.8, 1.0);
      break;
    case 3:  // the ring breaks into sparks
      DrawFireball(cr, 7.0, 0.9);
      DrawShockRing(cr, 12.0, 2.0, 0.8);
      DrawSparkRing(cr, 12.5, 0.7, 0.7);
      break;
    case 4:  // the last sparks at the cell's edge
      DrawFireball(cr, 4.0, 0.8);
      DrawSparkRing(cr, 13.0, 0.45, 0.4);
      break;
    default: {  // 5 to 10: the smoke thins out
      const double t = (frame - 5) / 5.0;
      DrawPuffs(cr, 0.9 + 0.1 * t, 0.6 * (1.0 - t), 0.0);
      break;
    }
  }
}

void WriteExplosion(Output& output) {
  const Picture sheet =
      DrawSheet(kFrames, 1, 30, 30, [](cairo_t* cr, int frame, int) { DrawFrame(cr, frame); });
  const Picture mask = sheet.Mask();
  CheckMask(mask, 15, 15, false, "explosion");
  output.Bmp("Images\\Boom\\1.bmp", sheet);
  output.Bmp("Images\\Boom\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("explosion", &WriteExplosion);

}  // namespace

}  // namespace assetgen
