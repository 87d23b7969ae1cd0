// "Images\Icons\<size>.png": the program's icon, a cut ruby on the night-blue tile with the
// gold trim of the game's frames, at every size a desktop asks for. The small sizes are
// drawn with their own plainer detail on whole pixels, so that they stay sharp instead of
// blurring into a smaller copy of the large one.

#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Style.h"

namespace assetgen {

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr Colour kRuby = style::kGemColours[0];

// How much of the drawing a size can carry.
enum class Detail {
  Plain,  // up to 24 px: tile, gem of four flat tones, one highlight pixel
  Cut,    // 32 and 48 px: the facets, an edge line, a small sparkle
  Full    // 64 px and up: gradients on every facet, facet lines, a soft glow
};

Detail DetailFor(int size) {
  if (size <= 24) return Detail::Plain;
  if (size <= 48) return Detail::Cut;
  return Detail::Full;
}

struct Point {
  double x;
  double y;
};

// The gem's outline points as fractions of the icon: the table's two top corners, four
// girdle points and the culet at the bottom. Snapped to whole pixels at every size, so the
// table and the girdle are crisp horizontal lines.
struct GemShape {
  Point tableLeft, tableRight;
  Point girdle[4];  // left end, two inner points, right end
  Point culet;
};

GemShape ShapeFor(int size) {
  const auto snap = [size](double fx, double fy) {
    return Point{std::round(fx * size), std::round(fy * size)};
  };
  const bool plain = DetailFor(size) == Detail::Plain;
  // The small gem fills more of its tile: at 16 px every pixel of the stone counts.
  const double top = plain ? 0.25 : 0.28;
  const double girdleY = plain ? 0.44 : 0.45;
  const double side = plain ? 0.09 : 0.13;
  return GemShape{
      snap(0.33, top),
      snap(0.67, top),
      {snap(side, girdleY), snap(0.37, girdleY), snap(0.63, girdleY), snap(1.0 - side, girdleY)},
      snap(0.5, plain ? 0.88 : 0.86)};
}

void Polygon(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

void OutlinePath(cairo_t* cr, const GemShape& g) {
  Polygon(cr, {g.tableLeft, g.tableRight, g.girdle[3], g.culet, g.girdle[0]});
}

// The facet at index: the crown's left, middle and right, then the pavilion's three.
void FacetPath(cairo_t* cr, const GemShape& g, int facet) {
  switch (facet) {
    case 0: Polygon(cr, {g.girdle[0], g.tableLeft, g.girdle[1]}); break;
    case 1: Polygon(cr, {g.tableLeft, g.tableRight, g.girdle[2], g.girdle[1]}); break;
    case 2: Polygon(cr, {g.tableRight, g.girdle[3], g.girdle[2]}); break;
    case 3: Polygon(cr, {g.girdle[0], g.girdle[1], g.culet}); break;
    case 4: Polygon(cr, {g.girdle[1], g.girdle[2], g.culet}); break;
    default: Polygon(cr, {g.girdle[2], g.girdle[3], g.culet}); break;
  }
}

// The brightness of each facet, lit from the top left as every picture of the game is.
constexpr double kFacetLight[6] = {1.55, 1.9, 1.2, 1.05, 0.8, 0.5};

Colour Lit(const Colour& c, double factor) {
  return factor <= 1.0 ? c.Shade(factor) : c.Mix(Colour{1, 1, 1, 1}, (factor - 1.0) * 0.45);
}

void DrawTile(cairo_t* cr, int size, Detail detail) {
  const double rim = detail == Detail::Plain ? 1.0 : std::max(2.0, size / 32.0);
  const double inset = rim / 2.0;
  const style::Rect outer{inset, inset, size - rim, size - rim};
  const double radius = size * 0.2;
  style::RoundedRectPath(cr, outer, radius);
  if (detail == Detail::Plain) {
    SetSource(cr, style::kDusk);
  } else {
    cairo_pattern_t* ground = cairo_pattern_create_radial(size * 0.4, size * 0.35, size * 0.05,
                                                          size * 0.5, size * 0.5, size * 0.75);
    cairo_pattern_add_color_stop_rgb(ground, 0.0, style::kTwilight.r, style::kTwilight.g,
                                     style::kTwilight.b);
    cairo_pattern_add_color_stop_rgb(ground, 1.0, style::kNight.r, style::kNight.g,
                                     style::kNight.b);
    cairo_set_source(cr, ground);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ground);
    // The trim as the frames have it: light gold above, dark gold below.
    cairo_pattern_t* trim = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgb(trim, 0.0, style::kGoldLight.r, style::kGoldLight.g,
                                     style::kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(trim, 0.5, style::kGold.r, style::kGold.g, style::kGold.b);
    cairo_pattern_add_color_stop_rgb(trim, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                     style::kGoldDark.b);
    cairo_set_source(cr, trim);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
    return;
  }
  cairo_fill_preserve(cr);
  SetSource(cr, style::kGold);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
}

// A soft red light behind the gem, so that it seems to shine out of the tile.
void DrawGlow(cairo_t* cr, int size) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(size * 0.5, size * 0.52, 0.0, size * 0.5,
                                                      size * 0.52, size * 0.45);
  const Colour c = Lit(kRuby, 1.6);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, c.r, c.g, c.b, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

void DrawFacets(cairo_t* cr, const GemShape& g, int size, Detail detail) {
  for (int facet = 0; facet < 6; ++facet) {
    FacetPath(cr, g, facet);
    const Colour tone = Lit(kRuby, kFacetLight[facet]);
    if (detail == Detail::Full) {
      // Each facet brighter toward the light.
      cairo_pattern_t* fill =
          cairo_pattern_create_linear(g.girdle[0].x, g.tableLeft.y, g.girdle[3].x, g.culet.y);
      const Colour lit = Lit(kRuby, kFacetLight[facet] * 1.15);
      const Colour shaded = Lit(kRuby, kFacetLight[facet] * 0.85);
      cairo_pattern_add_color_stop_rgb(fill, 0.0, lit.r, lit.g, lit.b);
      cairo_pattern_add_color_stop_rgb(fill, 1.0, shaded.r, shaded.g, shaded.b);
      cairo_set_source(cr, fill);
      cairo_fill(cr);
      cairo_pattern_destroy(fill);
    } else {
      SetSource(cr, tone);
      cairo_fill(cr);
    }
  }
  if (detail == Detail::Full) {
    // Thin bright lines where the facets meet.
    cairo_set_line_width(cr, size / 128.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, Colour{1, 0.9, 0.9, 0.45});
    for (int facet = 0; facet < 6; ++facet) {
      FacetPath(cr, g, facet);
      cairo_stroke(cr);
    }
  }
}

// A four-pointed glint on the table's upper right corner.
void DrawSparkle(cairo_t* cr, const GemShape& g, int size) {
  const double cx = g.tableRight.x - size * 0.04;
  const double cy = g.tableRight.y + size * 0.03;
  const double reach = size * 0.13;
  const double waist = size * 0.022;
  cairo_move_to(cr, cx, cy - reach);
  cairo_line_to(cr, cx + waist, cy - waist);
  cairo_line_to(cr, cx + reach, cy);
  cairo_line_to(cr, cx + waist, cy + waist);
  cairo_line_to(cr, cx, cy + reach);
  cairo_line_to(cr, cx - waist, cy + waist);
  cairo_line_to(cr, cx - reach, cy);
  cairo_line_to(cr, cx - waist, cy - waist);
  cairo_close_path(cr);
  SetSource(cr, style::kGlow);
  cairo_fill(cr);
}

Picture DrawIcon(int size) {
  const Detail detail = DetailFor(size);
  const GemShape gem = ShapeFor(size);
  Picture picture(size, size);
  Context context = picture.Draw();
  cairo_t* cr = context.get();
  DrawTile(cr, size, detail);
  if (detail == Detail::Full) DrawGlow(cr, size);
  DrawFacets(cr, gem, size, detail);
  // A dark edge parts the gem from the tile; at the small sizes it is the gem's own outline.
  OutlinePath(cr, gem);
  SetSource(cr, kRuby.Shade(0.25));
  cairo_set_line_width(cr, detail == Detail::Plain ? 1.0 : size / 40.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  if (detail == Detail::Plain) {
    // One white pixel of glare on the table.
    SetSource(cr, style::kGlow);
    cairo_rectangle(cr, gem.tableLeft.x + 1, gem.tableLeft.y + 1, 1, 1);
    cairo_fill(cr);
  } else {
    DrawSparkle(cr, gem, size);
  }
  return picture;
}

void WriteIcons(Output& output) {
  for (int size : kSizes) {
    output.Png("Images\\Icons\\" + std::to_string(size) + ".png", DrawIcon(size));
  }
}

const bool kRegistered = RegisterFamily("icon", &WriteIcons);

}  // namespace

}  // namespace assetgen
