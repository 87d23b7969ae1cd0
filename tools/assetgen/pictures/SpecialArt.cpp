#include "pictures/SpecialArt.h"

#include <cmath>

#include "core/Style.h"
#include "pictures/GemArt.h"

namespace assetgen::specials {

namespace {

constexpr double kOrbX = 15.0;
constexpr double kOrbY = 17.0;
constexpr double kOrbRadius = 11.5;
constexpr double kSparkX = 23.0;
constexpr double kSparkY = 5.0;

void AddStop(cairo_pattern_t* pattern, double offset, const Colour& c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

// The cap on top of the orb and the hook (the bomb's fuse) that leads to the spark.
void CapPath(cairo_t* cr) { style::RoundedRectPath(cr, style::Rect{11.5, 3.5, 7.0, 4.5}, 1.2); }
void HookPath(cairo_t* cr) {
  cairo_move_to(cr, 15.5, 4.0);
  cairo_curve_to(cr, 16.5, 1.5, 20.0, 2.0, kSparkX - 0.5, kSparkY);
}

// The four-pointed twinkle at the end of the hook: its size and turn change with the frame.
void SparkPath(cairo_t* cr, int frame) {
  const double sizes[kSparkleFrames] = {2.6, 3.4, 4.0, 3.2, 2.4, 3.0, 3.8, 4.0, 3.1, 2.2};
  const double r = sizes[frame];
  const double turn = frame * M_PI / 10.0;
  for (int i = 0; i < 8; ++i) {
    const double length = (i % 2 == 0) ? r : r * 0.32;
    const double angle = turn + i * M_PI / 4.0;
    const double x = kSparkX + length * std::cos(angle);
    const double y = kSparkY + length * std::sin(angle);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void DrawOrb(cairo_t* cr, int band, int frame, bool lit) {
  const bool bomb = band == kBombBand;
  const Colour body = bomb ? Colour::Hex(0x565E7A) : style::kGemColours[band];
  const Colour base = body.Shade(lit ? 1.08 : 1.0);
  // Glassy (or iron) sphere lit from the top left.
  cairo_pattern_t* sphere =
      cairo_pattern_create_radial(kOrbX - 4, kOrbY - 5, 1.0, kOrbX, kOrbY, kOrbRadius);
  AddStop(sphere, 0.0, base.Shade(bomb ? 2.2 : 1.6));
  AddStop(sphere, 0.55, base);
  AddStop(sphere, 1.0, base.Shade(0.4));
  cairo_arc(cr, kOrbX, kOrbY, kOrbRadius, 0, 2 * M_PI);
  cairo_set_source(cr, sphere);
  cairo_fill(cr);
  cairo_pattern_destroy(sphere);
  if (bomb) {
    // A cool rim light on the lower right keeps the dark iron clear of dark backgrounds.
    cairo_arc(cr, kOrbX, kOrbY, kOrbRadius - 1.2, -0.1 * M_PI, 0.75 * M_PI);
    SetSource(cr, Colour::Hex(0xA8C0FF, lit ? 0.9 : 0.6));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // A riveted band round the iron.
    cairo_save(cr);
    cairo_arc(cr, kOrbX, kOrbY, kOrbRadius, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.6);
    SetSource(cr, Colour{0, 0, 0, 0.35});
    cairo_arc(cr, kOrbX, kOrbY - 16, 22, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
    SetSource(cr, Colour{1, 1, 1, 0.12});
    cairo_arc(cr, kOrbX, kOrbY - 17, 22, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The bomb's mark: a small burst in hot orange.
    cairo_save(cr);
    cairo_translate(cr, kOrbX, kOrbY + 1.5);
    for (int i = 0; i < 8; ++i) {
      const double angle = i * M_PI / 4.0 + M_PI / 8.0;
      const double r = (i % 2 == 0) ? 6.0 : 3.6;
      cairo_line_to(cr, r * std::cos(angle), r * std::sin(angle));
      cairo_line_to(cr, 2.0 * std::cos(angle + M_PI / 8.0), 2.0 * std::sin(angle + M_PI / 8.0));
    }
    cairo_close_path(cr);
    SetSource(cr, Colour::Hex(lit ? 0xFFD060 : 0xFF9A2A));
    cairo_fill_preserve(cr);
    SetSource(cr, Colour::Hex(0x401000, 0.8));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
  } else {
    // The colour's own symbol, glowing inside the glass, with three motes circling it.
    const double glow = lit ? 1.0 : 0.6;
    cairo_pattern_t* halo = cairo_pattern_create_radial(kOrbX, kOrbY, 1, kOrbX, kOrbY, 9);
    AddStop(halo, 0.0, Colour{1, 1, 1, 0.6 * glow});
    AddStop(halo, 1.0, Colour{1, 1, 1, 0.0});
    cairo_set_source(cr, halo);
    cairo_arc(cr, kOrbX, kOrbY, 9, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // The sign is ringed in contrast as on the gems: dark on the light colours, pale on the
    // dark ones, so that it reads in grey as well.
    const bool dark = gems::SymbolIsDark(band);
    const Colour white{1, 1, 1, 1};
    gems::SymbolPath(cr, band, kOrbX, kOrbY, 12.0);
    SetSource(cr, dark ? body.Mix(white, 0.75) : body.Shade(0.25));
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    gems::SymbolPath(cr, band, kOrbX, kOrbY, 12.0);
    SetSource(cr,
              dark ? body.Shade(lit ? 0.45 : 0.3) : body.Shade(1.6).Mix(white, lit ? 0.85 : 0.6));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      const double angle = 2.0 * M_PI * (frame / static_cast<double>(kSparkleFrames) + i / 3.0);
      const double x = kOrbX + 8.0 * std::cos(angle);
      const double y = kOrbY + 8.0 * std::sin(angle);
      cairo_pattern_t* mote = cairo_pattern_create_radial(x, y, 0, x, y, 2.0);
      AddStop(mote, 0.0, Colour{1, 1, 1, glow});
      AddStop(mote, 1.0, Colour{1, 1, 1, 0.0});
      cairo_set_source(cr, mote);
      cairo_arc(cr, x, y, 2.0, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(mote);
    }
  }
  // Glare.
  cairo_pattern_t* glare =
      cairo_pattern_create_radial(kOrbX - 4.5, kOrbY - 5.5, 0, kOrbX - 4.5, kOrbY - 5.5, 4.0);
  AddStop(glare, 0.0, Colour{1, 1, 1, 0.9});
  AddStop(glare, 1.0, Colour{1, 1, 1, 0.0});
  cairo_set_source(cr, glare);
  cairo_arc(cr, kOrbX - 4.5, kOrbY - 5.5, 4.0, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glare);
}

}  // namespace

void DrawSpecialPiece(cairo_t* cr, int band, int frame, bool lit) {
  const bool bomb = band == kBombBand;
  // Everything opaque goes into a group cut out by the shared outline, so that every band has
  // the same opacity; the outline and the spark are drawn on top alike for all bands.
  cairo_push_group(cr);
  SetSource(cr, Colour::Hex(0x101010));
  cairo_paint(cr);
  DrawOrb(cr, band, frame, lit);
  cairo_pop_group_to_source(cr);
  cairo_arc(cr, kOrbX, kOrbY, kOrbRadius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, kOrbX, kOrbY, kOrbRadius, 0, 2 * M_PI);
  const Colour rim = bomb ? Colour::Hex(0x0C0C12) : style::kGemColours[band].Shade(0.25);
  SetSource(cr, rim.Mix(Colour::Hex(0xFFF4C8), lit ? 0.8 : 0.0));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Hook or fuse, then the brass cap.
  HookPath(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, Colour::Hex(0x2A1A08));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  SetSource(cr, bomb ? Colour::Hex(0xC8A878) : style::kGold);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  CapPath(cr);
  cairo_pattern_t* brass = cairo_pattern_create_linear(11.5, 0, 18.5, 0);
  AddStop(brass, 0.0, style::kGoldLight);
  AddStop(brass, 0.5, style::kGold);
  AddStop(brass, 1.0, style::kGoldDark);
  cairo_set_source(cr, brass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(brass);
  SetSource(cr, Colour::Hex(0x2A1A08));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The spark: fire on the bomb, a twinkle of the colour's light on a remover.
  SparkPath(cr, frame);
  const Colour core = Colour{1, 1, 1, 1};
  const Colour outer = bomb ? Colour::Hex(0xFF8A10) : style::kGemColours[band].Shade(1.5);
  cairo_pattern_t* spark = cairo_pattern_create_radial(kSparkX, kSparkY, 0, kSparkX, kSparkY, 4.0);
  AddStop(spark, 0.0, core);
  AddStop(spark, 0.45, outer.Mix(core, lit ? 0.6 : 0.3));
  AddStop(spark, 1.0, outer);
  cairo_set_source(cr, spark);
  cairo_fill(cr);
  cairo_pattern_destroy(spark);
}

}  // namespace assetgen::specials
