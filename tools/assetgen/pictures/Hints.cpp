// "Images\Hints\1.bmp" and its mask "2.bmp": the three tutorial bubbles of the first level,
// stacked: rows 0-39 the idle hint drawn over a cell that can be played, rows 40-135 the
// warning over a column that nears the top, rows 140-210 the first-move hint drawn just above
// a cell. Each tail points where the game places the bubble's cell; each body is placed so
// that it stays on the board at every column the game can put the bubble at.

#include <cmath>
#include <string>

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

// Where the game puts each bubble: its rows in the sheet and the screen x of its left edge,
// base + step x column for every column it can point at. Every pixel the game draws of a
// bubble must land on the board, x 190 to 609, whichever of those columns it points at.
struct Placement {
  const char* name;
  int firstRow, lastRow;
  int base, step;
  int firstColumn, lastColumn;
};

constexpr Placement kPlacements[] = {
    {"the idle hint", 0, 39, 195, 30, 0, 8},
    {"the column warning", 40, 135, 96, 30, 2, 11},
    {"the first-move hint", 140, 210, 193, 30, 1, 11},
};
constexpr int kBoardLeft = 190;
constexpr int kBoardRight = 609;

// The idle hint sits 28 pixels above its cell's top and 5 pixels right of its left edge, so
// the cell's centre lies at (10, 43) and the tail reaches into it. At the rightmost column it
// can point at, its left edge is 174 pixels from the board's right edge.
void DrawIdleHint(cairo_t* cr) {
  const style::Rect body{1.5, 1.5, 168.0, 25.0};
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

// A red warning triangle with a white "!", centred on (cx, cy).
void DrawWarningSign(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx, cy - 9);
  cairo_line_to(cr, cx + 9.5, cy + 7);
  cairo_line_to(cr, cx - 9.5, cy + 7);
  cairo_close_path(cr);
  SetSource(cr, Colour::Hex(0xE8401C));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_fill_preserve(cr);
  SetSource(cr, Colour::Hex(0x4A1404));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  style::TextStyle mark;
  mark.font = style::Font::SansBold;
  mark.size = 12;
  mark.fill = Colour::Hex(0xFFFFFF);
  mark.edgeWidth = 0;
  mark.shadow = 0;
  style::DrawText(cr, cx, cy + 5.5, "!", mark, style::Align::Centre);
}

// The warning is placed so that its column runs through x 94 to 124, starting in board row 1:
// the arrow points up that column, the text sits below it. Its left edge moves from 34 pixels
// left of the board (column 2) to 183 pixels left of the board's right edge (column 11), so
// the body keeps to x 34 to 183.
void DrawColumnWarning(cairo_t* cr) {
  const double top = kWarningTop;
  const style::Rect body{36.0, top + 29.0, 144.0, 62.0};
  bubble::DrawBubble(cr, body, bubble::Tail{100.0, 118.0, 109.0, top + 22.0});
  DrawArrow(cr, 109.0, top + 2.0, top + 34.0);
  style::TextStyle heading;
  heading.font = style::Font::SansBold;
  heading.size = 13.5;
  heading.fill = Colour::Hex(0xB0200A);
  heading.edgeWidth = 0;
  heading.shadow = 0;
  const char* kHeading = "Careful!";
  const double headingWidth = style::TextWidth(cr, kHeading, heading.font, heading.size);
  const double signWidth = 22.0;
  const double left = body.x + (body.w - headingWidth - signWidth) / 2.0;
  const double baseline = body.y + 19.0;
  DrawWarningSign(cr, left + 9.5, baseline - 5.0);
  style::DrawText(cr, left + signWidth, baseline, kHeading, heading, style::Align::Left);
  bubble::DrawLines(cr, style::Rect{body.x, body.y + 21.0, body.w, body.h - 23.0},
                    {"This column is", "nearly at the top.", "Clear it quickly!"}, 11.5, 12.5);
}

// The first-move hint sits 58 pixels above its cell and 3 pixels right of its left edge. At
// the rightmost column the game puts it at, its left edge is 86 pixels from the board's right
// edge, so the body is narrow and its words take three lines.
void DrawFirstMoveHint(cairo_t* cr) {
  const double top = kFirstMoveTop;
  const style::Rect body{1.5, top + 1.5, 80.0, 48.0};
  bubble::DrawBubble(cr, body, bubble::Tail{6.0, 22.0, 12.0, top + 66.0});
  bubble::DrawLines(cr, body, {"Click here", "to clear", "this group!"}, 12.0, 13.5);
}

// Ends the program if any drawn pixel of a bubble would leave the board at a column the game
// can point it at, or would spill out of the bubble's own rows.
void CheckPlacements(const Picture& sheet) {
  for (const Placement& placement : kPlacements) {
    for (int y = placement.firstRow; y <= placement.lastRow; ++y) {
      for (int x = 0; x < sheet.Width(); ++x) {
        if (sheet.At(x, y).a == 0) continue;
        const int leftmost = placement.base + placement.step * placement.firstColumn + x;
        const int rightmost = placement.base + placement.step * placement.lastColumn + x;
        if (leftmost < kBoardLeft || rightmost > kBoardRight) {
          Fail(std::string("hints: ") + placement.name + " draws off the board at picture x " +
               std::to_string(x) + ", row " + std::to_string(y));
        }
      }
    }
  }
  for (int y = 0; y < sheet.Height(); ++y) {
    bool inSomeRows = false;
    for (const Placement& placement : kPlacements) {
      inSomeRows = inSomeRows || (y >= placement.firstRow && y <= placement.lastRow);
    }
    if (inSomeRows) continue;
    for (int x = 0; x < sheet.Width(); ++x) {
      if (sheet.At(x, y).a != 0) Fail("hints: a bubble spills into row " + std::to_string(y));
    }
  }
}

void WriteHints(Output& output) {
  Picture sheet(kWidth, kHeight);
  {
    Context cr = sheet.Draw();
    DrawIdleHint(cr.get());
    DrawColumnWarning(cr.get());
    DrawFirstMoveHint(cr.get());
  }
  CheckPlacements(sheet);
  const Picture mask = sheet.Mask();
  CheckMask(mask, 60, 20, true, "hints");
  output.Bmp("Images\\Hints\\1.bmp", sheet);
  output.Bmp("Images\\Hints\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("hints", &WriteHints);

}  // namespace

}  // namespace assetgen
