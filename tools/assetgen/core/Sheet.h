#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "core/Picture.h"

namespace assetgen {

// Draws one cell of a sheet; the origin is the cell's top-left corner and drawing is clipped
// to the cell, so nothing spills into a neighbouring frame.
using CellPainter = std::function<void(cairo_t* cr, int frame, int band)>;

// A sheet of frames side by side and bands one under the other, each cell cellWidth x
// cellHeight pixels.
Picture DrawSheet(int frames, int bands, int cellWidth, int cellHeight, const CellPainter& paint);

// The mask of the first band of a sheet whose bands all share one outline per frame (the game
// reads one band of the mask for every colour band). Ends the program if a band's opacity
// differs from the first band's anywhere: that band would show a wrong outline in the game.
Picture SharedMask(const Picture& sheet, int bands, const std::string& name);

// Ends the program unless the mask has pure black at its blank pixel (1, 1) (when hasBlank)
// and pure white at its reference pixel: the game's blending counts on both.
void CheckMask(const Picture& mask, int referenceX, int referenceY, bool hasBlank,
               const std::string& name);

}  // namespace assetgen
