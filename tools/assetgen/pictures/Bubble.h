#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "core/Style.h"

// The speech bubbles of the tutorial hints: a parchment body with a dark rim and a tail that
// points at what the hint is about.
namespace assetgen::bubble {

struct Tail {
  double baseLeft;  // where the tail leaves the body's edge (x, or y for side tails)
  double baseRight;
  double tipX;
  double tipY;
};

// Body rectangle plus a tail on its bottom edge (tip below the body) or top edge (tip above).
void DrawBubble(cairo_t* cr, const style::Rect& body, const Tail& tail);

// Lines of dark text centred in the body, at most size pixels and smaller where a line would
// not fit; lineHeight in pixels.
void DrawLines(cairo_t* cr, const style::Rect& body, const std::vector<std::string>& lines,
               double size, double lineHeight);

}  // namespace assetgen::bubble
