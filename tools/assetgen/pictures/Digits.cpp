// "Images\Digits\1.bmp" and its mask "2.bmp": the large gold digits and plus sign of the
// bonus points that float over the board.

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "core/Style.h"

namespace assetgen {

namespace {

constexpr int kGlyphWidth = 20;
constexpr int kGlyphHeight = 25;
constexpr int kSheetWidth = 220;
// One row more than a glyph cell: the clip in DrawDigit keeps the last row transparent.
constexpr int kSheetHeight = 26;
constexpr double kEmSize = 25.0;
constexpr double kEdgeWidth = 3.0;
// A character's position here picks its cell, so '+' at index 10 starts at x 200. The eleven cells
// of 20 fill the sheet's 220 columns, and the loop in WriteDigits has to match this length.
constexpr const char* kGlyphs = "0123456789+";

void DrawDigit(cairo_t* cr, int index) {
  const char text[2] = {kGlyphs[index], '\0'};
  const double cellX = kGlyphWidth * index;
  cairo_save(cr);
  cairo_rectangle(cr, cellX, 0, kGlyphWidth, kGlyphHeight);
  // Keeps the outline of a wide glyph out of the neighbouring cells.
  cairo_clip(cr);
  style::SetFont(cr, style::Font::SansBold, kEmSize);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  const double room = kGlyphWidth - kEdgeWidth - 0.5;
  // Only glyphs too wide for the cell are narrowed: the room is 20 - 3 - 0.5 = 16.5, so ink 18
  // wide is scaled by about 0.92.
  const double squeeze = ink.width > room ? room / ink.width : 1.0;
  // Removes the bearing so that the ink, not the advance, is centred. In cell 3, ink 12 wide with
  // a bearing of 1 starts its text at 60 + 4 - 1 = 63.
  const double left = cellX + (kGlyphWidth - ink.width * squeeze) / 2.0 - ink.x_bearing * squeeze;
  // Centre the ink vertically in the 25 rows.
  const double baseline = (kGlyphHeight - ink.height) / 2.0 - ink.y_bearing;
  cairo_save(cr);
  cairo_translate(cr, left, baseline);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  // The path outlives the restore but the squeeze does not, so the outline keeps an even width on
  // narrowed glyphs.
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, Colour::Hex(0x2A1200));
  cairo_set_line_width(cr, kEdgeWidth);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline + ink.y_bearing, 0, baseline);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, 1.0, 0.98, 0.80);
  cairo_pattern_add_color_stop_rgb(gold, 0.45, 1.0, 0.80, 0.25);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, 0.90, 0.45, 0.05);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  cairo_restore(cr);
}

void WriteDigits(Output& output) {
  Picture sheet(kSheetWidth, kSheetHeight);
  {
    Context cr = sheet.Draw();
    for (int i = 0; i < 11; ++i) DrawDigit(cr.get(), i);
  }
  const Picture mask = sheet.Mask();
  CheckMask(mask, 5, 5, true, "bonus digits");
  output.Bmp("Images\\Digits\\1.bmp", sheet);
  output.Bmp("Images\\Digits\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("digits", &WriteDigits);

}  // namespace

}  // namespace assetgen
