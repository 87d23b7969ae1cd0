#pragma once

#include <cairo.h>

// The frame of the pictures drawn over the board's middle when a level or game ends or a rank
// is reached. The game copies the whole rectangle, without a colour key, so the frame fills
// the picture to its edges: nothing of another ground is left at the corners.
namespace assetgen::endpanel {

void DrawFrame(cairo_t* cr, int width, int height);

}  // namespace assetgen::endpanel
