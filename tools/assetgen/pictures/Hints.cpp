// "Images\Hints\1.bmp" and its mask "2.bmp": the three tutorial bubbles of the first level,
// stacked: rows 0-39 the idle hint drawn over a cell that can be played, rows 40-135 the
// warning over a column that nears the top, rows 140-210 the first-move hint drawn just above
// a cell. Each tail points where the game places the bubble's cell.

#include <cmath>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "core/Style.h"
#include "pictures/Bubble.h"

namespace assetgen {

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 235;
constexpr int kWarningTop = 40;
constexpr int kFirstMoveTop = 140;

// The idle hint sits 28 pixels above its cell's top and 5 pixels right of its left edge, so
// the cell's centre lies at (10, 43) and the tail reaches into it.
void DrawIdleHint(cairo_t* cr) {
  const style::Rect body{1.5, 1.5, 194.0, 25.0};
  bubble::DrawBubble(cr, body, bubble::Tail{6.0, 20.0, 9.0, 38.0});
  bubble::DrawLines(cr, body, {"Click a group of 3 or more!"}, 12.5, 14.0);
}

// An upward arrow in the warning's colours.
void DrawArrow(cairo_t* cr, double cx, double tipY, double baseY) {
  cairo_move_to(cr, cx, tipY);
  cairo_line_to(cr, cx + 9, tipY + 10);
  cairo_line_to(cr, cx + 4, tipY + 10);
  cairo_line_to(cr, cx + 4, baseY);
  cairo_line_to(cr, cx - 4, baseY);
  cairo_line_to(cr, cx - 4, tipY + 10);
  cairo_line_to(cr, cx - 9, tipY + 10);
  cairo_close_path(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, tipY, 0, baseY);
  cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 0.85, 0.3);
  cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.9, 0.25, 0.05);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  SetSource(cr, Colour::Hex(0x4A1404));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The warning is placed so that its column runs through x 94 to 124, starting in board row 1:
// the arrow points up that column, the text sits below it.
void DrawColumnWarning(cairo_t* cr) {
  const double top = kWarningTop;
  const style::Rect body{2.0, top + 30.0, 195.0, 62.0};
  bubble::DrawBubble(cr, body, bubble::Tail{100.0, 118.0, 109.0, top + 22.0});
  DrawArrow(cr, 109.0, top + 2.0, top + 34.0);
  // A warning sign at the left of the text.
  const double sx = 22.0;
  const double sy = top + 61.0;
  cairo_move_to(cr, sx, sy - 12);
  cairo_line_to(cr, sx + 12, sy + 9);
  cairo_line_to(cr, sx - 12, sy + 9);
  cairo_close_path(cr);
  SetSource(cr, Colour::Hex(0xE8401C));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_fill_preserve(cr);
  SetSource(cr, Colour::Hex(0x4A1404));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  style::TextStyle mark;
  mark.font = style::Font::SansBold;
  mark.size = 15;
  mark.fill = Colour::Hex(0xFFFFFF);
  mark.edgeWidth = 0;
  mark.shadow = 0;
  style::DrawText(cr, sx, sy + 7.5, "!", mark, style::Align::Centre);
  bubble::DrawLines(cr, style::Rect{body.x + 36, body.y, body.w - 40, body.h},
                    {"Careful! This column", "is nearly at the top.", "Clear it quickly!"},
                    12.0, 15.5);
}

// The first-move hint sits 58 pixels above its cell and 3 pixels right of its left edge. The
// game may place it at the board's right-hand columns, so its body stays narrow enough to end
// inside the frame there.
void DrawFirstMoveHint(cairo_t* cr) {
  const double top = kFirstMoveTop;
  const style::Rect body{1.5, top + 1.5, 112.0, 46.0};
  bubble::DrawBubble(cr, body, bubble::Tail{6.0, 22.0, 12.0, top + 66.0});
  bubble::DrawLines(cr, body, {"Click here to", "clear this group!"}, 11.5, 15.0);
}

void WriteHints(Output& output) {
  Picture sheet(kWidth, kHeight);
  {
    Context cr = sheet.Draw();
    DrawIdleHint(cr.get());
    DrawColumnWarning(cr.get());
    DrawFirstMoveHint(cr.get());
  }
  const Picture mask = sheet.Mask();
  CheckMask(mask, 60, 20, true, "hints");
  output.Bmp("Images\\Hints\\1.bmp", sheet);
  output.Bmp("Images\\Hints\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("hints", &WriteHints);

}  // namespace

}  // namespace assetgen
