#pragma once

#include <cairo.h>

#include "core/Picture.h"

namespace assetgen {

// Soft mottling for stone, paper and skies: random values on a grid of cells, smoothly
// enlarged, painted over the whole target as light (positive) and dark (negative) patches of
// at most strength opacity. The same seed gives the same pattern.
void PaintMottle(cairo_t* cr, int width, int height, double cellSize, double strength,
                 unsigned seed);

// Fine grain: single-pixel specks of light and dark over the whole target.
void PaintGrain(cairo_t* cr, int width, int height, double density, double strength, unsigned seed);

}  // namespace assetgen
