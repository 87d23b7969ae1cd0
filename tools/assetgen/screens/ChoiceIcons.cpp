/*
 * Draws the small symbols for choice buttons as vector shapes around a given centre.
 * DrawChoiceIcon first turns the button's look into two gold tones, then builds the chosen icon's
 * path; all but the gem cluster pass through FillSymbol, which edges and fills the path and leaves
 * none behind for the next shape.
 */
#include "screens/ChoiceIcons.h"

#include <cmath>

#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::ButtonLook;
using style::Rect;

// Ten vertices 36 degrees apart alternate between the outer radius and 0.45 of it, so a radius of
// 8.5 has its notches at about 3.8. Starting at minus 90 degrees puts the first point at the top,
// as y grows downwards.
void StarPath(cairo_t* cr, double cx, double cy, double radius) {
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
    const double r = i % 2 == 0 ? radius : radius * 0.45;
    const double x = cx + r * std::cos(angle);
    const double y = cy + r * std::sin(angle);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Fills the current path with a symbol colour and a dark edge.
void FillSymbol(cairo_t* cr, const Colour& fill) {
  // The stroke comes first and keeps the path; the fill then covers the inner half of the 2-pixel
  // line, leaving about one pixel of dark edge outside the shape.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, style::kInkEdge);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke_preserve(cr);
  SetSource(cr, fill);
  cairo_fill(cr);
}

}  // namespace

void DrawChoiceIcon(cairo_t* cr, ChoiceIcon icon, double cx, double cy, ButtonLook look) {
  // Normal gives the plain gold for both tones and Pressed the light gold for both; Lit brightens
  // only the main symbol, so the hourglass keeps plain gold bars while its sand lights up.
  const Colour gold = look == ButtonLook::Pressed ? style::kGoldLight : style::kGold;
  const Colour light = look == ButtonLook::Lit ? style::kGoldLight : gold;
  cairo_save(cr);
  switch (icon) {
    case ChoiceIcon::Bolt:
      cairo_move_to(cr, cx + 3, cy - 15);
      cairo_line_to(cr, cx - 9, cy + 2);
      cairo_line_to(cr, cx - 1, cy + 2);
      cairo_line_to(cr, cx - 4, cy + 15);
      cairo_line_to(cr, cx + 9, cy - 3);
      cairo_line_to(cr, cx + 1, cy - 3);
      cairo_close_path(cr);
      FillSymbol(cr, light);
      break;
    case ChoiceIcon::Hourglass:
      cairo_move_to(cr, cx - 10, cy - 14);
      cairo_line_to(cr, cx + 10, cy - 14);
      cairo_line_to(cr, cx + 1.5, cy);
      cairo_line_to(cr, cx + 10, cy + 14);
      cairo_line_to(cr, cx - 10, cy + 14);
      cairo_line_to(cr, cx - 1.5, cy);
      cairo_close_path(cr);
      FillSymbol(cr, style::kInk.WithAlpha(0.9));
      // Sand: a heap below and what is left of it above.
      cairo_move_to(cr, cx - 6.5, cy + 12);
      cairo_line_to(cr, cx + 6.5, cy + 12);
      cairo_line_to(cr, cx, cy + 5);
      cairo_close_path(cr);
      // This second triangle joins the same path as the heap, so one fill colours both, without a
      // dark edge.
      cairo_move_to(cr, cx - 5, cy - 8);
      cairo_line_to(cr, cx + 5, cy - 8);
      cairo_line_to(cr, cx, cy - 2.5);
      cairo_close_path(cr);
      SetSource(cr, light);
      cairo_fill(cr);
      // The bars come last to cover the ends of the glass at 14 pixels above and below the centre.
      for (const double y : {cy - 15.0, cy + 15.0}) {
        style::RoundedRectPath(cr, Rect{cx - 12, y - 1.8, 24, 3.6}, 1.5);
        FillSymbol(cr, gold);
      }
      break;
    // The gems take neither gold tone, so this icon is the same in every look.
    case ChoiceIcon::Cluster:
      DrawGem(cr, 0, cx - 14, cy - 14, 14);
      DrawGem(cr, 5, cx, cy - 14, 14);
      DrawGem(cr, 3, cx - 14, cy, 14);
      DrawGem(cr, 2, cx, cy, 14);
      break;
    case ChoiceIcon::OneStar:
    case ChoiceIcon::TwoStars:
    case ChoiceIcon::ThreeStars: {
      const int count = icon == ChoiceIcon::OneStar ? 1 : icon == ChoiceIcon::TwoStars ? 2 : 3;
      const double radius = 8.5;
      const double spacing = 17.0;
      for (int i = 0; i < count; ++i) {
        // Centres the row on cx: two stars sit at cx - 8.5 and cx + 8.5, three at cx - 17, cx and
        // cx + 17.
        const double x = cx + (i - (count - 1) / 2.0) * spacing;
        // The middle star of three sits higher, as on a crown.
        const double y = cy + (count == 3 && i != 1 ? 3.0 : 0.0);
        StarPath(cr, x, y, radius);
        FillSymbol(cr, light);
      }
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace assetgen::screens
