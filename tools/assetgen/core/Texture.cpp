/*
 * Lays random light and dark texture over a picture that is already painted. PaintMottle enlarges
 * a coarse random grid into soft patches, while PaintGrain sets single pixels. Both take their own
 * seed and restore the state of cr.
 */
#include "core/Texture.h"

#include <cmath>

#include "core/Random.h"

namespace assetgen {

void PaintMottle(cairo_t* cr, int width, int height, double cellSize, double strength,
                 unsigned seed) {
  Random random(seed);
  // Two spare cells leave one beyond each edge to blend with: 420 pixels at cell size 35 give 12 +
  // 2 = 14 columns.
  const int columns = static_cast<int>(std::ceil(width / cellSize)) + 2;
  const int rows = static_cast<int>(std::ceil(height / cellSize)) + 2;
  // Light and dark patches are separate layers so each can be painted with its own colour.
  Picture light(columns, rows);
  Picture dark(columns, rows);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const double v = random.Between(-1.0, 1.0);
      // For v = -0.5 and strength 0.12 the level is 15. A strength above 1 could overflow the
      // byte.
      const auto level = static_cast<uint8_t>(std::lround(std::fabs(v) * 255.0 * strength));
      if (v > 0)
        light.Set(x, y, Rgba8{255, 255, 255, level});
      else
        dark.Set(x, y, Rgba8{0, 0, 0, level});
    }
  }
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  cairo_scale(cr, cellSize, cellSize);
  for (const Picture* layer : {&light, &dark}) {
    // The offset counts in cells because of the scale. Each call makes a new pattern, so filter
    // and extend must be set again per layer.
    cairo_set_source_surface(cr, layer->Surface(), -1.0, -1.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

void PaintGrain(cairo_t* cr, int width, int height, double density, double strength,
                unsigned seed) {
  Random random(seed);
  // density is specks per pixel: 100 x 100 at 0.05 gives 500, some of which may share a pixel.
  const int specks = static_cast<int>(width * height * density);
  cairo_save(cr);
  for (int i = 0; i < specks; ++i) {
    const int x = random.Below(width);
    const int y = random.Below(height);
    const bool bright = random.Below(2) == 0;
    cairo_rectangle(cr, x, y, 1, 1);
    SetSource(cr, bright ? Colour{1, 1, 1, strength * random.Uniform()}
                         : Colour{0, 0, 0, strength * random.Uniform()});
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen
