/*
 * Builds a speech bubble in two independent steps: DrawBubble lays down shadow, paper and rim, and
 * DrawLines sets text over it. Both take the same body rectangle, which is all that ties lettering
 * to shape, so the bubble must be drawn first or its paper would cover the words. Shadow and body
 * share one outline routine and therefore match exactly.
 */
#include "pictures/Bubble.h"

#include <cmath>

namespace assetgen::bubble {

namespace {

const Colour kPaperTop = Colour::Hex(0xFFF7E0);
const Colour kPaperBottom = Colour::Hex(0xF2D9A6);
const Colour kRim = Colour::Hex(0x5A3410);
const Colour kText = Colour::Hex(0x3A1E06);

void BubblePath(cairo_t* cr, const style::Rect& body, const Tail& tail) {
  const double r = 8.0;
  const double left = body.x;
  const double top = body.y;
  const double right = body.x + body.w;
  const double bottom = body.y + body.h;
  // Only a tip strictly lower than the body puts the tail on the bottom edge: with y 10 and h 40,
  // a tipY of 60 does, while 50 or less takes the top edge.
  const bool below = tail.tipY > bottom;
  cairo_new_path(cr);
  cairo_arc(cr, left + r, top + r, r, M_PI, 1.5 * M_PI);
  if (!below) {
    cairo_line_to(cr, tail.baseLeft, top);
    cairo_line_to(cr, tail.tipX, tail.tipY);
    cairo_line_to(cr, tail.baseRight, top);
  }
  cairo_arc(cr, right - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_arc(cr, right - r, bottom - r, r, 0, 0.5 * M_PI);
  // The outline runs clockwise, so this edge is walked from right to left and baseRight comes
  // first; the top edge takes baseLeft first.
  if (below) {
    cairo_line_to(cr, tail.baseRight, bottom);
    cairo_line_to(cr, tail.tipX, tail.tipY);
    cairo_line_to(cr, tail.baseLeft, bottom);
  }
  cairo_arc(cr, left + r, bottom - r, r, 0.5 * M_PI, M_PI);
  cairo_close_path(cr);
}

}  // namespace

void DrawBubble(cairo_t* cr, const style::Rect& body, const Tail& tail) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Soft shadow down and right.
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2.0);
  BubblePath(cr, body, tail);
  SetSource(cr, Colour{0, 0, 0, 0.35});
  cairo_fill(cr);
  cairo_restore(cr);
  BubblePath(cr, body, tail);
  cairo_pattern_t* paper = cairo_pattern_create_linear(0, body.y, 0, body.y + body.h);
  cairo_pattern_add_color_stop_rgb(paper, 0.0, kPaperTop.r, kPaperTop.g, kPaperTop.b);
  cairo_pattern_add_color_stop_rgb(paper, 1.0, kPaperBottom.r, kPaperBottom.g, kPaperBottom.b);
  cairo_set_source(cr, paper);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(paper);
  SetSource(cr, kRim);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawLines(cairo_t* cr, const style::Rect& body, const std::vector<std::string>& lines,
               double size, double lineHeight) {
  style::TextStyle text;
  text.font = style::Font::SansBold;
  // Shrink the lettering until the longest line fits inside the rim with a little room.
  text.size = size;
  // The size carries over from line to line, so the widest line sets one size for all.
  for (const std::string& line : lines) {
    while (style::TextWidth(cr, line, text.font, text.size) > body.w - 10.0) text.size -= 0.25;
  }
  text.fill = kText;
  text.edgeWidth = 0.0;
  text.shadow = 0.0;
  // Uses the shrunken size. With y 0, h 60, two lines of 14 and size 10, the baselines fall at 16
  // + 7 + 3.6 = 26.6 and 40.6.
  const double first = body.y + (body.h - lineHeight * static_cast<double>(lines.size())) / 2.0 +
                       lineHeight * 0.5 + text.size * 0.36;
  for (size_t i = 0; i < lines.size(); ++i) {
    style::DrawText(cr, body.x + body.w / 2.0, first + lineHeight * static_cast<double>(i),
                    lines[i], text, style::Align::Centre);
  }
}

}  // namespace assetgen::bubble
