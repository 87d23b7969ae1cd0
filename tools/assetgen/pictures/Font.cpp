// "Images\Letters\1.bmp" and its mask "2.bmp": the game's text font, codes 32 to 127 (127 the
// caret), each glyph inside the columns the game reads for it.

#include <algorithm>
#include <string>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "core/Style.h"
#include "pictures/GlyphTable.h"

namespace assetgen {

namespace {

constexpr double kEmSize = 18.5;
constexpr double kBaseline = 15.6;   // from the top of the glyph row
constexpr double kEdgeWidth = 2.2;   // the dark edge, half of it outside the letter
constexpr double kHaloWidth = 3.0;   // a faint wider edge that softens it
const Colour kFaceTop = Colour::Hex(0xFFF8E2);
const Colour kFaceBottom = Colour::Hex(0xFFD27E);
const Colour kEdge = Colour::Hex(0x241204);
const Colour kHalo = Colour::Hex(0x241204, 0.35);

void FillFace(cairo_t* cr, double top) {
  cairo_pattern_t* face = cairo_pattern_create_linear(0, top + 4, 0, top + kBaseline + 1);
  cairo_pattern_add_color_stop_rgb(face, 0.0, kFaceTop.r, kFaceTop.g, kFaceTop.b);
  cairo_pattern_add_color_stop_rgb(face, 1.0, kFaceBottom.r, kFaceBottom.g, kFaceBottom.b);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
}

// Strokes the halo and the edge along the current path, then fills the face.
void Ink(cairo_t* cr, double top) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, kHalo);
  cairo_set_line_width(cr, kHaloWidth);
  cairo_stroke_preserve(cr);
  SetSource(cr, kEdge);
  cairo_set_line_width(cr, kEdgeWidth);
  cairo_stroke_preserve(cr);
  FillFace(cr, top);
}

// The caret of the name entry: a slim upright bar.
void DrawCaret(cairo_t* cr, const font::GlyphColumns& columns, double top) {
  const double x = columns.x + columns.width / 2.0 - 1.0;
  cairo_rectangle(cr, x, top + 3.5, 2.0, 15.0);
  Ink(cr, top);
}

void DrawGlyph(cairo_t* cr, int code) {
  const font::GlyphColumns& columns = font::Glyph(code);
  const double top = font::GlyphTop(code);
  cairo_save(cr);
  cairo_rectangle(cr, columns.x, top, columns.width, font::kRowHeight);
  cairo_clip(cr);
  if (code == font::kLastCode) {
    DrawCaret(cr, columns, top);
    cairo_restore(cr);
    return;
  }
  const char text[2] = {static_cast<char>(code), '\0'};
  style::SetFont(cr, style::Font::SansBold, kEmSize);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  // Narrow the letter where its ink and edge would not fit its columns, then centre it.
  const double room = columns.width - kEdgeWidth - 0.5;
  const double squeeze = ink.width > room ? room / ink.width : 1.0;
  const double left = columns.x + (columns.width - ink.width * squeeze) / 2.0 - ink.x_bearing * squeeze;
  cairo_save(cr);
  cairo_translate(cr, left, top + kBaseline);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  cairo_restore(cr);
  Ink(cr, top);
  cairo_restore(cr);
}

void WriteFont(Output& output) {
  Picture sheet(font::kSheetWidth, font::kSheetHeight);
  {
    Context cr = sheet.Draw();
    for (int code = font::kFirstCode; code <= font::kLastCode; ++code) DrawGlyph(cr.get(), code);
  }
  const Picture mask = sheet.Mask();
  CheckMask(mask, font::kReferenceX, font::kReferenceY, true, "font");
  output.Bmp("Images\\Letters\\1.bmp", sheet);
  output.Bmp("Images\\Letters\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("font", &WriteFont);

}  // namespace

}  // namespace assetgen
