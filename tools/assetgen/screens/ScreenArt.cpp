/*
 * Paints the pieces that the screens are put together from: the framed ground, titles and other
 * text, sunken wells and slots, buttons and gems. A screen usually takes its ground from
 * ScreenGround and draws the rest over it through the same kind of cairo context. Painters that
 * change the source, line width, clip or transform mostly do so between cairo_save and
 * cairo_restore; the path is not part of that saved state, so it has to be used up by a fill or
 * stroke. For a group of buttons, CommonLabelSize comes first and its result goes to each
 * DrawLabelledButton call.
 */
#include "screens/ScreenArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pictures/GemArt.h"

namespace assetgen::screens {

using style::Align;
using style::Rect;

namespace {

// Button labels: condensed, so that "Choose player" and "Delete player" fit at the size of
// the short labels.
constexpr style::Font kLabelFont = style::Font::SerifCondensedBold;

// A vertical gold gradient between top and bottom, bright at the top.
cairo_pattern_t* GoldGradient(double top, double bottom) {
  // The gradient runs only vertically, so the zero x values do not matter. The caller owns the
  // pattern and destroys it once it is set as the source, because the context holds its own
  // reference.
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(gold, 0.0, style::kGoldLight);
  AddStop(gold, 0.5, style::kGold);
  AddStop(gold, 1.0, style::kGoldDark.Shade(1.2));
  return gold;
}

// Leaves the context's source and line width changed; DrawTitleFlourishes saves and restores them
// around its calls.
void StrokeGoldLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                    double alpha) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetSource(cr, style::kGold.WithAlpha(alpha));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

// Passes the alpha on as well, which lets a gradient fade to nothing, as the vignette does.
void AddStop(cairo_pattern_t* pattern, double offset, const Colour& c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

void DrawScreenGround(cairo_t* cr, unsigned seed) {
  style::DrawScreenBackground(cr, kScreenWidth, kScreenHeight, seed);
  cairo_save(cr);
  // A darker vignette so the middle of the screen holds the eye.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(320, 240, 160, 320, 240, 430);
  AddStop(vignette, 0.0, Colour{0, 0, 0, 0.0});
  AddStop(vignette, 1.0, Colour{0, 0, 0, 0.45});
  cairo_set_source(cr, vignette);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  cairo_fill(cr);
  cairo_pattern_destroy(vignette);
  // Stone frame: a dark band round the edge between two gold lines.
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  cairo_rectangle(cr, 6, 6, kScreenWidth - 12, kScreenHeight - 12);
  // With the even-odd rule the two nested rectangles fill only the 6-pixel band between them. Both
  // run the same way round, so the winding rule would cover the whole screen with stone.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* stone = cairo_pattern_create_linear(0, 0, kScreenWidth, kScreenHeight);
  AddStop(stone, 0.0, style::kStone);
  AddStop(stone, 1.0, style::kStoneDark);
  cairo_set_source(cr, stone);
  cairo_fill(cr);
  cairo_pattern_destroy(stone);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Half-pixel coordinates put a one-pixel line exactly on one row or column of pixels; on whole
  // numbers it would blur over two.
  cairo_rectangle(cr, 1.5, 1.5, kScreenWidth - 3, kScreenHeight - 3);
  SetSource(cr, style::kGoldDark);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_rectangle(cr, 6.5, 6.5, kScreenWidth - 13, kScreenHeight - 13);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, kScreenWidth, kScreenHeight);
  AddStop(gold, 0.0, style::kGoldLight);
  AddStop(gold, 0.5, style::kGold);
  AddStop(gold, 1.0, style::kGoldDark);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);
  cairo_rectangle(cr, 9.5, 9.5, kScreenWidth - 19, kScreenHeight - 19);
  SetSource(cr, style::kGold.WithAlpha(0.25));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Corner diamonds.
  for (const double x : {7.0, kScreenWidth - 7.0}) {
    for (const double y : {7.0, kScreenHeight - 7.0}) DrawDiamond(cr, x, y, 6.0);
  }
  cairo_restore(cr);
}

// The results screens call this more than once with one seed and check that the pictures differ
// only in the mode label, so equal seeds must give equal grounds.
Picture ScreenGround(unsigned seed) {
  Picture ground(kScreenWidth, kScreenHeight);
  Context cr = ground.Draw();
  DrawScreenGround(cr.get(), seed);
  return ground;
}

// The radius is half the height; the width is 0.8 of the height, so radius 5 gives a diamond 10
// tall and 8 wide.
void DrawDiamond(cairo_t* cr, double cx, double cy, double radius) {
  cairo_save(cr);
  cairo_move_to(cr, cx, cy - radius);
  cairo_line_to(cr, cx + radius * 0.8, cy);
  cairo_line_to(cr, cx, cy + radius);
  cairo_line_to(cr, cx - radius * 0.8, cy);
  cairo_close_path(cr);
  cairo_pattern_t* gold = GoldGradient(cy - radius, cy + radius);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  SetSource(cr, style::kGoldDark.Shade(0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawTitle(cairo_t* cr, double cx, double baselineY, std::string_view text, double size) {
  // cairo_text_path needs a terminated string, which a string_view does not promise.
  const std::string line(text);
  const double width = style::TextWidth(cr, text, style::Font::SerifBold, size);
  const double x = cx - width / 2.0;
  cairo_save(cr);
  // Must be the font and size measured above, or the title would sit off centre.
  style::SetFont(cr, style::Font::SerifBold, size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Warm glow behind the letters, then a dark edge, then the gold face.
  for (int i = 3; i >= 1; --i) {
    cairo_move_to(cr, x, baselineY);
    cairo_text_path(cr, line.c_str());
    SetSource(cr, style::kGold.WithAlpha(0.07));
    // Strokes of 11, 8 and 5 pixels lie over one another, so the glow is strongest next to the
    // letters.
    cairo_set_line_width(cr, 2.0 + 3.0 * i);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x + 1.5, baselineY + 2.0);
  cairo_text_path(cr, line.c_str());
  SetSource(cr, Colour{0, 0, 0, 0.6});
  cairo_fill(cr);
  cairo_move_to(cr, x, baselineY);
  cairo_text_path(cr, line.c_str());
  SetSource(cr, style::kInkEdge);
  cairo_set_line_width(cr, 3.0);
  // The edge is stroked before the face is filled: the fill then hides the inner half of the
  // 3-pixel stroke and leaves 1.5 pixels outside the letters.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* gold = GoldGradient(baselineY - size * 0.75, baselineY + size * 0.1);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  cairo_restore(cr);
}

void DrawTitleFlourishes(cairo_t* cr, double cx, double baselineY, double titleWidth,
                         double length) {
  const double y = baselineY - 10.0;
  // The ornaments start 16 pixels beyond the text. For a title 200 wide at cx 320 with length 110,
  // the right line runs from 436 to 546 and the left one from 204 to 94.
  const double inner = titleWidth / 2.0 + 16.0;
  cairo_save(cr);
  for (const double side : {-1.0, 1.0}) {
    const double start = cx + side * inner;
    const double end = cx + side * (inner + length);
    StrokeGoldLine(cr, start, y, end, y, 1.5, 0.9);
    // The fainter second line is 28 pixels shorter than the first, so a length under 28 would turn
    // it back on itself.
    StrokeGoldLine(cr, start + side * 8.0, y + 4.0, end - side * 20.0, y + 4.0, 1.0, 0.4);
    DrawDiamond(cr, start, y, 5.0);
    DrawDiamond(cr, end, y, 2.5);
  }
  cairo_restore(cr);
}

void DrawScreenTitle(cairo_t* cr, double cx, double baselineY, std::string_view text, double size,
                     double flourishLength) {
  DrawTitle(cr, cx, baselineY, text, size);
  DrawTitleFlourishes(cr, cx, baselineY, style::TextWidth(cr, text, style::Font::SerifBold, size),
                      flourishLength);
}

// What x means depends on align: the left end, the middle or the right end of the text.
void DrawCaption(cairo_t* cr, double x, double baselineY, std::string_view text, Align align,
                 double size) {
  style::TextStyle caption;
  caption.font = style::Font::SerifBold;
  caption.size = size;
  caption.fill = style::kTitle;
  caption.edgeWidth = 2.0;
  caption.shadow = 1.0;
  style::DrawText(cr, x, baselineY, text, caption, align);
}

void DrawBody(cairo_t* cr, double x, double baselineY, std::string_view text, Align align,
              double size, style::Font font) {
  style::TextStyle body;
  body.font = font;
  body.size = size;
  body.fill = style::kInk;
  body.edgeWidth = 1.5;
  body.shadow = 1.0;
  style::DrawText(cr, x, baselineY, text, body, align);
}

void DrawWell(cairo_t* cr, const Rect& rect, double radius) {
  cairo_save(cr);
  style::RoundedRectPath(cr, rect, radius);
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, rect.y, 0, rect.y + rect.h);
  AddStop(ground, 0.0, style::kNight.Shade(0.7));
  AddStop(ground, 1.0, style::kNight);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
  // Inner shadow at the top and left: the well is sunk into the stone.
  cairo_save(cr);
  style::RoundedRectPath(cr, rect, radius);
  cairo_clip(cr);
  style::RoundedRectPath(cr, Rect{rect.x - 3, rect.y - 3, rect.w + 3, rect.h + 3}, radius + 2);
  SetSource(cr, Colour{0, 0, 0, 0.55});
  cairo_set_line_width(cr, 4.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  // This outline lies just outside the well, so it has to come after the restore that lifts the
  // clip. For a well at x 276 its left side covers 275 to 276.
  style::RoundedRectPath(cr, Rect{rect.x - 0.5, rect.y - 0.5, rect.w + 1, rect.h + 1}, radius);
  SetSource(cr, style::kGold.WithAlpha(0.55));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawGroove(cairo_t* cr, const Rect& rect) {
  // The longer side gives the direction, and a square counts as horizontal. The 166 x 12 slider
  // slot is horizontal, the 20 x 168 list track vertical.
  const bool vertical = rect.h > rect.w;
  const double thickness = vertical ? rect.w : rect.h;
  cairo_save(cr);
  style::RoundedRectPath(cr, rect, thickness / 2.0);
  cairo_pattern_t* ground = vertical ? cairo_pattern_create_linear(rect.x, 0, rect.x + rect.w, 0)
                                     : cairo_pattern_create_linear(0, rect.y, 0, rect.y + rect.h);
  AddStop(ground, 0.0, Colour{0, 0, 0, 0.85});
  AddStop(ground, 0.5, style::kNight.Shade(0.9));
  AddStop(ground, 1.0, style::kDusk.Shade(0.8));
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
  style::RoundedRectPath(cr, Rect{rect.x - 0.5, rect.y - 0.5, rect.w + 1, rect.h + 1},
                         thickness / 2.0 + 0.5);
  SetSource(cr, style::kGold.WithAlpha(0.6));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A faint line of light along the middle of the slot.
  SetSource(cr, style::kGoldLight.WithAlpha(0.12));
  cairo_set_line_width(cr, 2.0);
  if (vertical) {
    // The light stops half a thickness short of both ends, where the rounding begins.
    cairo_move_to(cr, rect.x + rect.w / 2.0, rect.y + thickness / 2.0);
    cairo_line_to(cr, rect.x + rect.w / 2.0, rect.y + rect.h - thickness / 2.0);
  } else {
    cairo_move_to(cr, rect.x + thickness / 2.0, rect.y + rect.h / 2.0);
    cairo_line_to(cr, rect.x + rect.w - thickness / 2.0, rect.y + rect.h / 2.0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawArrowButton(cairo_t* cr, const Rect& box, bool up, style::ButtonLook look) {
  const double cx = box.x + box.w / 2.0;
  const double cy = box.y + box.h / 2.0;
  // The shorter side limits the circle: a 38 x 34 box gives 34 / 2 - 3 = 14.
  const double radius = std::min(box.w, box.h) / 2.0 - 3.0;
  style::DrawRoundButton(cr, cx, cy, radius, look);
  const double sink = look == style::ButtonLook::Pressed ? 1.0 : 0.0;
  const double half = radius * 0.45;
  // The sign of tip turns the whole arrow, since the base lies at -0.6 of it on the other side of
  // the centre. With radius 14 the tip is 5.88 from the centre and the base 3.53.
  const double tip = up ? -radius * 0.42 : radius * 0.42;
  cairo_save(cr);
  cairo_move_to(cr, cx, cy + tip + sink);
  cairo_line_to(cr, cx + half, cy - tip * 0.6 + sink);
  cairo_line_to(cr, cx - half, cy - tip * 0.6 + sink);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, style::kInkEdge);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke_preserve(cr);
  SetSource(cr, style::ButtonSymbolColour(look));
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// The largest size up to maxSize, in half pixels, at which a label fits in width.
double FitLabelSize(cairo_t* cr, std::string_view label, double width, double maxSize) {
  // Stops at 8 even if the label is still too wide, so a very long label can overrun its room. A
  // maxSize of 8 or less comes back unchanged.
  double size = maxSize;
  while (size > 8.0 && style::TextWidth(cr, label, kLabelFont, size) > width) size -= 0.5;
  return size;
}

// The room for a label on a button face: the face lies 3 pixels inside the button and the
// label keeps clear of its round ends.
double LabelRoom(double width, double height) { return width - 6.0 - height * 0.2; }

}  // namespace

double CommonLabelSize(const std::vector<std::string_view>& labels, double width, double height,
                       double maxSize) {
  // Nothing is drawn here; the single pixel only provides a context for measuring text.
  Picture scratch(1, 1);
  Context cr = scratch.Draw();
  double size = maxSize;
  for (const std::string_view label : labels) {
    // The smallest fitting size wins, so the labels of a group look alike. An empty list returns
    // maxSize.
    size = std::min(size, FitLabelSize(cr.get(), label, LabelRoom(width, height), maxSize));
  }
  return size;
}

void DrawLabelledButton(cairo_t* cr, const Rect& box, style::ButtonLook look,
                        std::string_view label, double size) {
  style::DrawButton(cr, box, look, "");
  const double sink = look == style::ButtonLook::Pressed ? 1.0 : 0.0;
  style::TextStyle text;
  text.font = kLabelFont;
  // The given size is only an upper limit: a label too wide for this face is shrunk again, which
  // makes it differ from the rest of its group.
  text.size = FitLabelSize(cr, label, LabelRoom(box.w, box.h), size);
  text.fill = style::ButtonSymbolColour(look);
  text.shadow = 1.0;
  // The text is placed by its baseline, so 0.36 of its size is added to centre the letters by eye:
  // 6.48 pixels at size 18. A pressed label sinks one pixel more.
  style::DrawText(cr, box.x + box.w / 2.0, box.y + box.h / 2.0 + text.size * 0.36 + sink, label,
                  text, Align::Centre);
}

void DrawGem(cairo_t* cr, int band, double x, double y, double size) {
  cairo_save(cr);
  // Moving before scaling keeps x and y in the caller's pixels; the other way round they would be
  // scaled too. The scale brings a cell of gems::kCell units to the wanted size.
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / gems::kCell, size / gems::kCell);
  gems::DrawPiece(cr, band);
  cairo_restore(cr);
}

}  // namespace assetgen::screens
