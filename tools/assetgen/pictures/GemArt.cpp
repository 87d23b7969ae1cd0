#include "pictures/GemArt.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "core/Style.h"

namespace assetgen::gems {

namespace {

// The cushion: 28 pixels square, leaving the cell's outer pixel ring clear so that the blank
// pixel (1, 1) of every sheet stays transparent.
constexpr double kOuter = 1.0;
constexpr double kSize = 28.0;
constexpr double kRadius = 6.5;
// The table (flat top facet) inside the bevel.
constexpr double kTable = 7.0;
constexpr double kTableSize = 16.0;
constexpr double kCentreX = 15.0;
constexpr double kCentreY = 15.0;
// The symbol fills most of the table, so that its shape reads at a glance.
constexpr double kSymbolSize = 16.0;
constexpr double kSymbolRing = 2.2;  // width of the contrasting ring around the symbol

// The body colour lit by factor: the channels scale together, so that a dark gem's light
// side stays deep and saturated instead of washing toward white (which would pull every gem
// toward the same grey).
Colour Lit(const Colour& c, double factor) {
  return Colour{std::min(1.0, c.r * factor), std::min(1.0, c.g * factor),
                std::min(1.0, c.b * factor), c.a};
}

void AddStop(cairo_pattern_t* pattern, double offset, const Colour& c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

// Four bevel facets between the outline and the table, lit from the top left.
void DrawBevel(cairo_t* cr, double topLight, double sideLight) {
  const double o0 = kOuter + 0.5;
  const double o1 = kOuter + kSize - 0.5;
  const double t0 = kTable;
  const double t1 = kTable + kTableSize;
  cairo_save(cr);
  SilhouettePath(cr);
  cairo_clip(cr);
  Polygon(cr, {{o0, o0}, {o1, o0}, {t1, t0}, {t0, t0}});
  SetSource(cr, Colour{1, 1, 1, topLight});
  cairo_fill(cr);
  Polygon(cr, {{o0, o0}, {t0, t0}, {t0, t1}, {o0, o1}});
  SetSource(cr, Colour{1, 1, 1, sideLight});
  cairo_fill(cr);
  Polygon(cr, {{o1, o0}, {o1, o1}, {t1, t1}, {t1, t0}});
  SetSource(cr, Colour{0, 0, 0, sideLight});
  cairo_fill(cr);
  Polygon(cr, {{o0, o1}, {t0, t1}, {t1, t1}, {o1, o1}});
  SetSource(cr, Colour{0, 0, 0, topLight});
  cairo_fill(cr);
  // Facet edges from the corners of the outline to the corners of the table.
  cairo_set_line_width(cr, 0.7);
  SetSource(cr, Colour{1, 1, 1, 0.28});
  cairo_move_to(cr, o0 + 1.5, o0 + 1.5);
  cairo_line_to(cr, t0, t0);
  cairo_move_to(cr, o1 - 1.5, o0 + 1.5);
  cairo_line_to(cr, t1, t0);
  cairo_move_to(cr, o0 + 1.5, o1 - 1.5);
  cairo_line_to(cr, t0, t1);
  cairo_stroke(cr);
  SetSource(cr, Colour{0, 0, 0, 0.25});
  cairo_move_to(cr, o1 - 1.5, o1 - 1.5);
  cairo_line_to(cr, t1, t1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void TablePath(cairo_t* cr) {
  style::RoundedRectPath(cr, style::Rect{kTable, kTable, kTableSize, kTableSize}, 3.5);
}

void DrawSymbol(cairo_t* cr, int colour, const Colour& body, const GemLight& light) {
  const double cx = kCentreX;
  const double cy = kCentreY + 0.3;
  cairo_save(cr);
  if (light.runeGlow > 0.0) {
    // Halo behind the symbol.
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 1.0, cx, cy, 9.0);
    AddStop(halo, 0.0, Colour{1, 1, 1, 0.55 * light.runeGlow});
    AddStop(halo, 1.0, Colour{1, 1, 1, 0.0});
    cairo_set_source(cr, halo);
    TablePath(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
  }
  // The sign is ringed in the body's own extreme, so that it stands out sharply while the
  // gem as a whole keeps its brightness.
  const bool dark = SymbolIsDark(colour);
  SymbolPath(cr, colour, cx, cy, kSymbolSize);
  SetSource(cr, dark ? body.Mix(Colour{1, 1, 1, 1}, 0.7) : body.Shade(0.2));
  cairo_set_line_width(cr, kSymbolRing);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  SymbolPath(cr, colour, cx, cy, kSymbolSize);
  if (dark) {
    SetSource(cr, body.Shade(0.3 + 0.15 * light.runeGlow));
    cairo_fill(cr);
  } else {
    const Colour face = body.Mix(Colour{1, 1, 1, 1}, 0.72 + 0.28 * light.runeGlow);
    cairo_pattern_t* fill = cairo_pattern_create_linear(cx - 6, cy - 6, cx + 6, cy + 6);
    AddStop(fill, 0.0, face.Shade(1.3));
    AddStop(fill, 1.0, face.Shade(0.92));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
  }
  cairo_restore(cr);
}

// Sparks circling the symbol: the highlighted gem's turning rune.
void DrawRuneSparks(cairo_t* cr, const GemLight& light) {
  cairo_save(cr);
  cairo_arc(cr, kCentreX, kCentreY, 9.5, 0, 2 * M_PI);
  SetSource(cr, Colour{1, 1, 0.9, 0.35 * light.runeGlow});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    const double angle = light.runeTurn + i * 2.0 * M_PI / 3.0;
    const double x = kCentreX + 9.5 * std::cos(angle);
    const double y = kCentreY + 9.5 * std::sin(angle);
    cairo_pattern_t* spark = cairo_pattern_create_radial(x, y, 0.0, x, y, 2.6);
    AddStop(spark, 0.0, Colour{1, 1, 1, light.runeGlow});
    AddStop(spark, 1.0, Colour{1, 1, 0.8, 0.0});
    cairo_set_source(cr, spark);
    cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(spark);
  }
  cairo_restore(cr);
}

void DrawSpecular(cairo_t* cr) {
  cairo_save(cr);
  SilhouettePath(cr);
  cairo_clip(cr);
  cairo_pattern_t* glare = cairo_pattern_create_radial(6.5, 6.0, 0.0, 6.5, 6.0, 4.5);
  AddStop(glare, 0.0, Colour{1, 1, 1, 0.95});
  AddStop(glare, 0.35, Colour{1, 1, 1, 0.6});
  AddStop(glare, 1.0, Colour{1, 1, 1, 0.0});
  cairo_set_source(cr, glare);
  cairo_arc(cr, 6.5, 6.0, 4.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glare);
  cairo_restore(cr);
}

void DrawShine(cairo_t* cr, double position) {
  cairo_save(cr);
  SilhouettePath(cr);
  cairo_clip(cr);
  // A band along the anti-diagonal that travels from the top left to the bottom right.
  const double d = -10.0 + 70.0 * position;
  cairo_pattern_t* band =
      cairo_pattern_create_linear(d / 2.0 - 5, d / 2.0 - 5, d / 2.0 + 5, d / 2.0 + 5);
  AddStop(band, 0.0, Colour{1, 1, 1, 0.0});
  AddStop(band, 0.5, Colour{1, 1, 1, 0.4});
  AddStop(band, 1.0, Colour{1, 1, 1, 0.0});
  cairo_set_source(cr, band);
  cairo_paint(cr);
  cairo_pattern_destroy(band);
  cairo_restore(cr);
}

// Ends the group begun by the piece's drawing and fills the outline with it.
void CutOut(cairo_t* cr) {
  cairo_pop_group_to_source(cr);
  SilhouettePath(cr);
  cairo_fill(cr);
}

void DrawOutline(cairo_t* cr, const Colour& body, double rim) {
  SilhouettePath(cr);
  const Colour dark = body.Shade(0.28);
  SetSource(cr, dark.Mix(Colour::Hex(0xFFF4C8), rim).WithAlpha(0.95));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void DrawGem(cairo_t* cr, int colour, const GemLight& light) {
  const Colour body = style::kGemColours[colour].Shade(light.brightness);
  // Everything inside the outline is drawn opaque into a group and then cut out by the
  // outline, so that the opacity at the edge is the same for every colour and the stone.
  cairo_push_group(cr);
  // Body, brighter at the top left.
  cairo_pattern_t* fill = cairo_pattern_create_linear(3, 2, 27, 28);
  AddStop(fill, 0.0, Lit(body, 1.25));
  AddStop(fill, 0.5, body);
  AddStop(fill, 1.0, body.Shade(0.78));
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);
  DrawBevel(cr, 0.2, 0.09);
  // The table: a lit dome of the gem colour.
  TablePath(cr);
  cairo_pattern_t* table = cairo_pattern_create_radial(12, 11, 1, 15, 15, 13);
  AddStop(table, 0.0, Lit(body, 1.2));
  AddStop(table, 1.0, body.Shade(0.85));
  cairo_set_source(cr, table);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(table);
  SetSource(cr, body.Shade(0.45).WithAlpha(0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  DrawSymbol(cr, colour, body, light);
  if (light.runeGlow > 0.0) DrawRuneSparks(cr, light);
  DrawSpecular(cr);
  if (light.shine >= 0.0) DrawShine(cr, light.shine);
  CutOut(cr);
  DrawOutline(cr, body, light.rim);
}

void DrawStone(cairo_t* cr, const GemLight& light) {
  const Colour body = style::kStoneColour.Shade(light.brightness);
  cairo_push_group(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(3, 2, 27, 28);
  AddStop(fill, 0.0, body.Shade(1.25));
  AddStop(fill, 1.0, body.Shade(0.55));
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);
  cairo_save(cr);
  SilhouettePath(cr);
  cairo_clip(cr);
  // Grain: fixed speckles, light and dark.
  Random random(7);
  for (int i = 0; i < 70; ++i) {
    const double x = random.Between(2, 28);
    const double y = random.Between(2, 28);
    const bool lightSpeck = random.Below(2) == 0;
    cairo_arc(cr, x, y, random.Between(0.4, 1.0), 0, 2 * M_PI);
    SetSource(cr, lightSpeck ? Colour{1, 1, 1, 0.22} : Colour{0, 0, 0, 0.25});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  DrawBevel(cr, 0.25, 0.1);
  // Cracks, each with a lit lower edge so they read as cut into the stone.
  const double cracks[][8] = {{4, 11, 9, 13, 12, 19, 17, 21}, {19, 4, 18, 9, 22, 12, 26, 13}};
  for (const auto& crack : cracks) {
    for (int pass = 0; pass < 2; ++pass) {
      const double shift = pass == 0 ? 0.7 : 0.0;
      cairo_move_to(cr, crack[0], crack[1] + shift);
      for (int p = 2; p < 8; p += 2) cairo_line_to(cr, crack[p], crack[p + 1] + shift);
      SetSource(cr, pass == 0 ? Colour{1, 1, 1, 0.3} : Colour{0.1, 0.08, 0.06, 0.85});
      cairo_set_line_width(cr, pass == 0 ? 0.8 : 1.1);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
  }
  // A chiselled cross on the face: the stone's own mark, unlike any gem symbol.
  cairo_save(cr);
  SetSource(cr, Colour{0.12, 0.1, 0.08, 0.55});
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 11, 11);
  cairo_line_to(cr, 19, 19);
  cairo_move_to(cr, 19, 11);
  cairo_line_to(cr, 11, 19);
  cairo_stroke(cr);
  cairo_restore(cr);
  CutOut(cr);
  DrawOutline(cr, body, light.rim);
}

}  // namespace

bool SymbolIsDark(int colour) { return Luma(style::kGemColours[colour]) > 120.0; }

Colour BandColour(int band) {
  return band == kStoneBand ? style::kStoneColour : style::kGemColours[band];
}

void SilhouettePath(cairo_t* cr) {
  style::RoundedRectPath(cr, style::Rect{kOuter, kOuter, kSize, kSize}, kRadius);
}

void SymbolPath(cairo_t* cr, int colour, double cx, double cy, double size) {
  const double s = size / 2.0;  // half size
  cairo_new_path(cr);
  switch (colour) {
    case 0:  // heart
      cairo_move_to(cr, cx, cy + s);
      cairo_curve_to(cr, cx - s * 1.1, cy + s * 0.1, cx - s * 1.05, cy - s * 0.95, cx - s * 0.5,
                     cy - s * 0.85);
      cairo_curve_to(cr, cx - s * 0.15, cy - s * 0.8, cx, cy - s * 0.5, cx, cy - s * 0.35);
      cairo_curve_to(cr, cx, cy - s * 0.5, cx + s * 0.15, cy - s * 0.8, cx + s * 0.5,
                     cy - s * 0.85);
      cairo_curve_to(cr, cx + s * 1.05, cy - s * 0.95, cx + s * 1.1, cy + s * 0.1, cx, cy + s);
      cairo_close_path(cr);
      break;
    case 1:  // triangle pointing up, its corners softened
      cairo_move_to(cr, cx, cy - s);
      cairo_line_to(cr, cx + s * 1.0, cy + s * 0.78);
      cairo_line_to(cr, cx - s * 1.0, cy + s * 0.78);
      cairo_close_path(cr);
      break;
    case 2:  // five-pointed star
      for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? s * 1.08 : s * 0.45;
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        const double x = cx + r * std::cos(angle);
        const double y = cy + 0.08 * s + r * std::sin(angle);
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      break;
    case 3: {  // four-leaf clover
      const double r = s * 0.48;
      const double d = s * 0.47;
      cairo_arc(cr, cx, cy - d, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + d, cy, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy + d, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - d, cy, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, cx - d * 0.9, cy - d * 0.9, d * 1.8, d * 1.8);
      break;
    }
    case 4:  // droplet
      cairo_move_to(cr, cx, cy - s * 1.05);
      cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.45, cx + s * 0.85, cy - s * 0.05, cx + s * 0.8,
                     cy + s * 0.38);
      cairo_arc(cr, cx, cy + s * 0.38, s * 0.8, 0, M_PI);
      cairo_curve_to(cr, cx - s * 0.85, cy - s * 0.05, cx - s * 0.35, cy - s * 0.45, cx,
                     cy - s * 1.05);
      cairo_close_path(cr);
      break;
    case 5:  // crescent moon opening to the right
      cairo_arc(cr, cx, cy, s * 0.98, 0.0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx + s * 0.5, cy - s * 0.22, s * 0.78, 2 * M_PI, 0.0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      break;
    case 6:  // tall diamond
      cairo_move_to(cr, cx, cy - s * 1.1);
      cairo_line_to(cr, cx + s * 0.72, cy);
      cairo_line_to(cr, cx, cy + s * 1.1);
      cairo_line_to(cr, cx - s * 0.72, cy);
      cairo_close_path(cr);
      break;
    default: break;
  }
}

void DrawPiece(cairo_t* cr, int band, const GemLight& light) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kCell, kCell);
  cairo_clip(cr);
  if (band == kStoneBand)
    DrawStone(cr, light);
  else
    DrawGem(cr, band, light);
  cairo_restore(cr);
}

void DrawBurst(cairo_t* cr, int band, int step) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kCell, kCell);
  cairo_clip(cr);
  const Colour tint = BandColour(band).Shade(1.25);
  if (step == 0) {
    // The flash: the piece itself, brightened and washed with light.
    GemLight flash;
    flash.brightness = 1.35;
    flash.rim = 1.0;
    if (band == kStoneBand)
      DrawStone(cr, flash);
    else
      DrawGem(cr, band, flash);
    SilhouettePath(cr);
    cairo_pattern_t* wash =
        cairo_pattern_create_radial(kCentreX, kCentreY, 2, kCentreX, kCentreY, 18);
    AddStop(wash, 0.0, Colour{1, 1, 1, 0.75});
    AddStop(wash, 1.0, Colour{1, 1, 1, 0.15});
    cairo_set_source(cr, wash);
    cairo_fill(cr);
    cairo_pattern_destroy(wash);
    cairo_restore(cr);
    return;
  }
  // Steps 1 to 4: a star of light that shrinks.
  const double reach[kBurstSteps] = {0, 14.0, 11.5, 8.5, 5.0};
  const double core[kBurstSteps] = {0, 9.0, 6.5, 4.2, 2.2};
  const double r = reach[step];
  const double c = core[step];
  const double turn = step * 0.22;
  cairo_pattern_t* glow = cairo_pattern_create_radial(kCentreX, kCentreY, 0, kCentreX, kCentreY, c);
  AddStop(glow, 0.0, Colour{1, 1, 1, 1.0});
  AddStop(glow, 0.45, tint.Mix(Colour{1, 1, 1, 1}, 0.5).WithAlpha(0.9));
  AddStop(glow, 1.0, tint.WithAlpha(0.0));
  cairo_set_source(cr, glow);
  cairo_arc(cr, kCentreX, kCentreY, c, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Eight rays, long on the axes and short on the diagonals, tapering to points.
  for (int i = 0; i < 8; ++i) {
    const double angle = turn + i * M_PI / 4.0;
    const double length = (i % 2 == 0) ? r : r * 0.62;
    const double width = (i % 2 == 0) ? 1.6 : 1.1;
    const double ux = std::cos(angle);
    const double uy = std::sin(angle);
    cairo_move_to(cr, kCentreX + ux * length, kCentreY + uy * length);
    cairo_line_to(cr, kCentreX - uy * width, kCentreY + ux * width);
    cairo_line_to(cr, kCentreX + uy * width, kCentreY - ux * width);
    cairo_close_path(cr);
    cairo_pattern_t* ray =
        cairo_pattern_create_radial(kCentreX, kCentreY, 0, kCentreX, kCentreY, length);
    AddStop(ray, 0.0, Colour{1, 1, 1, 0.95});
    AddStop(ray, 0.6, tint.Mix(Colour{1, 1, 1, 1}, 0.3).WithAlpha(0.8));
    AddStop(ray, 1.0, tint.WithAlpha(0.1));
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
  }
  cairo_restore(cr);
}

}  // namespace assetgen::gems
