/*
 * Paints an opaque panel ground and then builds its border from the edge inwards as nested
 * rectangles, finishing with a stud on each corner. Later strokes lie over earlier ones, so the
 * order decides what shows, and the studs come last to hide the corners of the lines. Every inset
 * is a fixed number of pixels, so the border keeps its thickness at any picture size.
 */
#include "pictures/EndPanelFrame.h"

#include "core/Style.h"

namespace assetgen::endpanel {

namespace {

// Strokes and uses up the path the caller has just laid. The gradient spans the whole picture, not
// the path: at 300 by 200 it runs from (0, 0) to (120, 200).
void StrokeGold(cairo_t* cr, double width, double height, double lineWidth) {
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, width * 0.4, height);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, style::kGoldLight.r, style::kGoldLight.g,
                                   style::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 0.45, style::kGold.r, style::kGold.g, style::kGold.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                   style::kGoldDark.b);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);
}

// A gold lozenge with a dark edge, set over a corner of the rim.
void DrawCornerStud(cairo_t* cr, double cx, double cy) {
  // Larger than the 3-pixel inset of the stud centres, so each lozenge reaches 3.5 past the
  // picture's edges and is cut off there.
  const double r = 6.5;
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r, cy);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r, cy);
  cairo_close_path(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, style::kGoldLight.r, style::kGoldLight.g,
                                   style::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                   style::kGoldDark.b);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  SetSource(cr, style::kInkEdge.WithAlpha(0.8));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

}  // namespace

// Expects no unfinished path in cr: cairo_save does not set one aside, and it would be stroked
// with the first outline.
void DrawFrame(cairo_t* cr, int width, int height) {
  const double w = width;
  const double h = height;
  cairo_save(cr);
  // The panel's ground reaches every edge.
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(ground, 0.0, style::kDusk.r, style::kDusk.g, style::kDusk.b);
  cairo_pattern_add_color_stop_rgb(ground, 1.0, style::kNight.r, style::kNight.g, style::kNight.b);
  cairo_set_source(cr, ground);
  cairo_paint(cr);
  cairo_pattern_destroy(ground);
  // A dark outline parts the frame from the board, then a gold rim along the edges, a dark
  // line inside it and a faint bevel light.
  cairo_rectangle(cr, 0.5, 0.5, w - 1.0, h - 1.0);
  SetSource(cr, style::kInkEdge);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Centred on 3 and 3 wide, the gold covers 1.5 to 4.5; the dark line at 5 follows from 4.5 to
  // 5.5.
  cairo_rectangle(cr, 3.0, 3.0, w - 6.0, h - 6.0);
  StrokeGold(cr, w, h, 3.0);
  cairo_rectangle(cr, 5.0, 5.0, w - 10.0, h - 10.0);
  SetSource(cr, style::kInkEdge.WithAlpha(0.7));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Still uses the line width of 1 set for the dark line, so it covers 6 to 7.
  cairo_rectangle(cr, 6.5, 6.5, w - 13.0, h - 13.0);
  SetSource(cr, style::kGoldLight.WithAlpha(0.18));
  cairo_stroke(cr);
  for (const double x : {3.0, w - 3.0}) {
    for (const double y : {3.0, h - 3.0}) DrawCornerStud(cr, x, y);
  }
  cairo_restore(cr);
}

}  // namespace assetgen::endpanel
