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

// The face of the captions beside which the names and numbers stand, at a size whose capitals
// and digits fill the glyph columns.
constexpr style::Font kFace = style::Font::SerifBold;
constexpr double kEmSize = 18.5;
// The capitals and digits are centred on this row of the 22: the text fields of the screens
// (slots, list rows, score bars, name wells) centre 10.5 to 12 rows below the text's top.
constexpr double kCapitalsCentre = 11.0;
constexpr double kEdgeWidth = 1.6;  // the dark edge, half of it outside the letter
// Letters are widened or narrowed to fill their columns, but only within these bounds, so
// that every letter keeps the face's own proportions.
constexpr double kLeastScale = 0.72;
constexpr double kMostScale = 1.32;
const Colour kFaceTop = Colour::Hex(0xFFF8E2);
const Colour kFaceBottom = Colour::Hex(0xFFD27E);
const Colour kEdge = Colour::Hex(0x241204);

double Baseline(double top) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  style::SetFont(cr, kFace, kEmSize);
  cairo_text_extents_t capital;
  cairo_text_extents(cr, "H", &capital);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return top + kCapitalsCentre - capital.y_bearing / 2.0;
}

void FillFace(cairo_t* cr, double top) {
  const double baseline = Baseline(top);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, baseline - 13, 0, baseline + 1);
  cairo_pattern_add_color_stop_rgb(face, 0.0, kFaceTop.r, kFaceTop.g, kFaceTop.b);
  cairo_pattern_add_color_stop_rgb(face, 1.0, kFaceBottom.r, kFaceBottom.g, kFaceBottom.b);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
}

// Strokes the edge along the current path, then fills the face.
void Ink(cairo_t* cr, double top) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, kEdge);
  cairo_set_line_width(cr, kEdgeWidth);
  cairo_stroke_preserve(cr);
  FillFace(cr, top);
}

// The caret of the name entry: a slim upright bar as tall as the capitals.
void DrawCaret(cairo_t* cr, const font::GlyphColumns& columns, double top) {
  const double x = columns.x + columns.width / 2.0 - 1.0;
  const double baseline = Baseline(top);
  const double height = 2.0 * (baseline - top - kCapitalsCentre) + 2.0;
  cairo_rectangle(cr, x, baseline - height + 1.0, 2.0, height);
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
  style::SetFont(cr, kFace, kEmSize);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  // The ink and its edge span the glyph's columns, so that the game's two-pixel gap is the
  // whole space between letters.
  const double room = columns.width - kEdgeWidth;
  const double scale =
      ink.width > 0.0 ? std::clamp(room / ink.width, kLeastScale, kMostScale) : 1.0;
  const double left = columns.x + (columns.width - ink.width * scale) / 2.0 - ink.x_bearing * scale;
  cairo_save(cr);
  cairo_translate(cr, left, Baseline(top));
  cairo_scale(cr, scale, 1.0);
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
