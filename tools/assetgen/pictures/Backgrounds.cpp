// The board backgrounds "Images\Backgrounds\1.jpg" to "12.jpg", 420 x 420: twelve calm night
// scenes, dark enough that every gem, stone and special stands out on them. A faint grid of
// the board's cells lies over each.

#include <cmath>
#include <functional>
#include <string>

#include "core/Output.h"
#include "core/Random.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "core/Texture.h"

namespace assetgen {

namespace {

// Scenes also hold positions as plain numbers, such as the centre at 210, so changing this alone
// would pull their parts out of place.
constexpr int kSize = 420;
// Divides the side evenly into 14 cells, so no cell is cut off at the right or bottom.
constexpr int kCell = 30;

// Paints the whole surface opaquely, so it has to come first in a scene. Each stop pairs an offset
// from 0 (top) to 1 (bottom) with an RGB value.
void VerticalGradient(cairo_t* cr, std::initializer_list<std::pair<double, uint32_t>> stops) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kSize);
  for (const auto& [offset, rgb] : stops) {
    const Colour c = Colour::Hex(rgb);
    cairo_pattern_add_color_stop_rgb(sky, offset, c.r, c.g, c.b);
  }
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
}

// The alpha of colour is the strength at the centre. The outer stop keeps the same hue at alpha 0,
// so the paint call leaves everything beyond radius unchanged.
void Glow(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, colour.r, colour.g, colour.b, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

void Stars(cairo_t* cr, int count, double maxY, unsigned seed, double brightness) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const double x = random.Between(0, kSize);
    const double y = random.Between(0, maxY);
    cairo_arc(cr, x, y, random.Between(0.3, 1.0), 0, 2 * M_PI);
    SetSource(cr, Colour{0.9, 0.92, 1.0, brightness * random.Between(0.2, 1.0)});
    cairo_fill(cr);
  }
}

// The halo reaches four times the disc's radius, 88 pixels for r = 22. The disc is half
// transparent, which keeps it dim behind the gems.
void Moon(cairo_t* cr, double x, double y, double r, const Colour& colour) {
  Glow(cr, x, y, r * 4, colour.WithAlpha(0.18));
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetSource(cr, colour.WithAlpha(0.55));
  cairo_fill(cr);
}

// A band of hills: a random smooth ridge at about height y, filled down to the bottom.
void Ridge(cairo_t* cr, double y, double roughness, double step, unsigned seed,
           const Colour& colour) {
  Random random(seed);
  // Starts 10 pixels outside the picture, so the band's sides and bottom edge stay out of sight.
  cairo_move_to(cr, -10, kSize + 10);
  double h = y;
  for (double x = -10; x <= kSize + 10; x += step) {
    h += random.Between(-roughness, roughness);
    // The height is a random walk, and the clamp stops it drifting away: y = 385 with roughness 4
    // stays between 373 and 397.
    h = std::clamp(h, y - roughness * 3, y + roughness * 3);
    cairo_line_to(cr, x, h);
  }
  // The last ridge point must lie at or past the right edge at 420, or this line would cut the
  // corner off visibly; a step of 14 ends at 424.
  cairo_line_to(cr, kSize + 10, kSize + 10);
  cairo_close_path(cr);
  SetSource(cr, colour);
  cairo_fill(cr);
}

void Pines(cairo_t* cr, double baseY, double height, int count, unsigned seed,
           const Colour& colour) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const double x = random.Between(-10, kSize + 10);
    const double h = height * random.Between(0.6, 1.2);
    const double w = h * 0.28;
    const double bottom = baseY + random.Between(-6, 10);
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers overlap and widen downwards. For h = 100 and bottom = 330 they span 230 to 275, 255
      // to 300 and 280 to 325, and the trunk fills 310 to 330.
      const double top = bottom - h + tier * h * 0.25;
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + w * (0.6 + tier * 0.25), top + h * 0.45);
      cairo_line_to(cr, x - w * (0.6 + tier * 0.25), top + h * 0.45);
      cairo_close_path(cr);
    }
    cairo_rectangle(cr, x - 1.5, bottom - h * 0.2, 3, h * 0.2);
    // The whole tree is one path filled once, so overlapping tiers would not show even in a
    // translucent colour.
    SetSource(cr, colour);
    cairo_fill(cr);
  }
}

// The mottle goes over the two glows to break them up into clouds, and the stars come last so that
// they stay crisp.
void Starfield(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x060818}, {0.6, 0x0E1230}, {1, 0x080A1C}});
  Glow(cr, 120, 140, 220, Colour::Hex(0x5A2A7A, 0.35));
  Glow(cr, 320, 300, 200, Colour::Hex(0x1A5A7A, 0.3));
  PaintMottle(cr, kSize, kSize, 35, 0.12, 201);
  Stars(cr, 260, kSize, 202, 0.8);
}

void DeepSea(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x0C3040}, {0.5, 0x071C2C}, {1, 0x040C16}});
  // The shafts draw from this generator before the bubbles do, so changing the number of shafts
  // also moves the bubbles.
  Random random(211);
  for (int i = 0; i < 6; ++i) {  // light shafts from the surface
    const double x = random.Between(20, 400);
    // The beam slants to the right and spreads from 24 pixels wide at the top to 50 at the bottom,
    // where its gradient has faded out.
    cairo_move_to(cr, x - 12, 0);
    cairo_line_to(cr, x + 12, 0);
    cairo_line_to(cr, x + 70, kSize);
    cairo_line_to(cr, x + 20, kSize);
    cairo_close_path(cr);
    cairo_pattern_t* shaft = cairo_pattern_create_linear(0, 0, 0, kSize);
    cairo_pattern_add_color_stop_rgba(shaft, 0, 0.5, 0.8, 0.9, 0.12);
    cairo_pattern_add_color_stop_rgba(shaft, 1, 0.5, 0.8, 0.9, 0.0);
    cairo_set_source(cr, shaft);
    cairo_fill(cr);
    cairo_pattern_destroy(shaft);
  }
  for (int i = 0; i < 40; ++i) {  // bubbles
    cairo_arc(cr, random.Between(0, kSize), random.Between(0, kSize), random.Between(1, 4), 0,
              2 * M_PI);
    SetSource(cr, Colour{0.7, 0.9, 1.0, 0.18});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Drawn last so that the sea bed covers the lower bubbles.
  Ridge(cr, 385, 4, 14, 212, Colour::Hex(0x03080E, 0.95));
}

// Painted from far to near, each layer of trees or ground darker than the one behind it, which
// gives the depth.
void NightForest(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x0A1424}, {0.55, 0x122236}, {1, 0x050A0C}});
  Stars(cr, 120, 220, 221, 0.6);
  Moon(cr, 320, 80, 22, Colour::Hex(0xE8F0FF));
  Pines(cr, 330, 120, 14, 222, Colour::Hex(0x0C1A1C));
  Ridge(cr, 360, 3, 20, 223, Colour::Hex(0x071012));
  Pines(cr, 420, 150, 10, 224, Colour::Hex(0x040A0A));
}

void CrystalCave(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x0E0618}, {0.5, 0x1A0C2C}, {1, 0x0A0412}});
  PaintMottle(cr, kSize, kSize, 28, 0.14, 231);
  Random random(232);
  for (int i = 0; i < 16; ++i) {
    // Odd crystals hang from the top edge and even ones stand on the bottom, eight of each.
    const bool fromTop = i % 2 == 1;
    const double x = random.Between(0, kSize);
    const double h = random.Between(60, 170);
    const double w = random.Between(14, 34);
    const double tilt = random.Between(-25, 25);
    const double base = fromTop ? 0 : kSize;
    const double tip = fromTop ? h : kSize - h;
    cairo_move_to(cr, x - w / 2, base);
    // The shoulders sit 10 pixels back from the tip towards the base, which makes the point blunt.
    // A floor crystal with h = 100 has its tip at 320 and its shoulders at 330.
    cairo_line_to(cr, x + tilt - w * 0.15, tip + (fromTop ? -10 : 10));
    cairo_line_to(cr, x + tilt, tip);
    cairo_line_to(cr, x + tilt + w * 0.15, tip + (fromTop ? -10 : 10));
    cairo_line_to(cr, x + w / 2, base);
    cairo_close_path(cr);
    cairo_pattern_t* shard = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    cairo_pattern_add_color_stop_rgba(shard, 0, 0.55, 0.35, 0.85, 0.28);
    cairo_pattern_add_color_stop_rgba(shard, 1, 0.15, 0.08, 0.3, 0.35);
    cairo_set_source(cr, shard);
    cairo_fill(cr);
    cairo_pattern_destroy(shard);
  }
  Glow(cr, 210, 230, 180, Colour::Hex(0x6A3AA0, 0.18));
}

void DesertNight(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x0A0C22}, {0.6, 0x20183A}, {1, 0x120A10}});
  Stars(cr, 180, 250, 241, 0.7);
  Moon(cr, 90, 100, 26, Colour::Hex(0xFFF0D0));
  const uint32_t dunes[] = {0x2A1A1C, 0x201216, 0x160C0E};
  // No random numbers here, so the dunes are fixed. Each nearer dune is 45 pixels lower, darker
  // and longer in its waves, and the phase i * 1.7 keeps the crests from lining up.
  for (int i = 0; i < 3; ++i) {
    const double y = 280 + i * 45;
    cairo_move_to(cr, -10, kSize + 10);
    for (double x = -10; x <= kSize + 10; x += 5) {
      cairo_line_to(cr, x, y + 18 * std::sin(x / (60.0 + 25 * i) + i * 1.7));
    }
    cairo_line_to(cr, kSize + 10, kSize + 10);
    cairo_close_path(cr);
    SetSource(cr, Colour::Hex(dunes[i]));
    cairo_fill(cr);
  }
}

void Aurora(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x04080E}, {0.7, 0x0A1420}, {1, 0x06080C}});
  Stars(cr, 200, kSize, 251, 0.6);
  const uint32_t colours[] = {0x2AE08A, 0x40A0E0, 0x9A4AD0};
  for (int band = 0; band < 3; ++band) {
    const Colour c = Colour::Hex(colours[band]);
    // Top and length change from column to column, so each curtain is built from 2 pixel strips
    // with a gradient of their own. Strips on whole pixels meet without gaps or overlaps, which
    // would show as lines.
    for (double x = 0; x < kSize; x += 2) {
      // The first band's top swings between 30 and 90 and its length between 60 and 120; each
      // further band hangs 35 pixels lower.
      const double top = 60 + band * 35 + 30 * std::sin(x / 70.0 + band * 2.1);
      const double length = 90 + 30 * std::sin(x / 23.0 + band);
      cairo_pattern_t* curtain = cairo_pattern_create_linear(0, top, 0, top + length);
      cairo_pattern_add_color_stop_rgba(curtain, 0, c.r, c.g, c.b, 0.0);
      cairo_pattern_add_color_stop_rgba(curtain, 0.3, c.r, c.g, c.b, 0.16);
      cairo_pattern_add_color_stop_rgba(curtain, 1, c.r, c.g, c.b, 0.0);
      cairo_rectangle(cr, x, top, 2, length);
      cairo_set_source(cr, curtain);
      cairo_fill(cr);
      cairo_pattern_destroy(curtain);
    }
  }
  Ridge(cr, 370, 5, 12, 252, Colour::Hex(0x0C1218));
}

void CastleWall(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x1A1A22}, {1, 0x0E0E14}});
  PaintMottle(cr, kSize, kSize, 16, 0.12, 261);
  // Blocks of stone with dark mortar, offset every other course.
  const double blockW = 70;
  const double blockH = 35;
  for (int row = 0; row * blockH < kSize; ++row) {
    const double offset = (row % 2) * blockW / 2;
    // Odd courses start 35 pixels left of the picture, so the edge cuts their first block in half.
    for (double x = -offset; x < kSize; x += blockW) {
      // The 3 pixel stroke lies wholly inside its own block. Neighbouring strokes meet without
      // overlapping, and the joint between two blocks is 6 pixels wide.
      cairo_rectangle(cr, x + 1.5, row * blockH + 1.5, blockW - 3, blockH - 3);
      SetSource(cr, Colour{0, 0, 0, 0.55});
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // A faint line up the left side and along the top makes each block look lit from the top
      // left.
      cairo_move_to(cr, x + 3, row * blockH + blockH - 3);
      cairo_line_to(cr, x + 3, row * blockH + 3);
      cairo_line_to(cr, x + blockW - 3, row * blockH + 3);
      SetSource(cr, Colour{1, 1, 1, 0.06});
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  Glow(cr, 60, 380, 200, Colour::Hex(0xC87A30, 0.2));
  Glow(cr, 380, 60, 160, Colour::Hex(0x3050A0, 0.15));
}

void Mountains(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x120A24}, {0.5, 0x2A1030}, {1, 0x0A0810}});
  Stars(cr, 90, 180, 271, 0.5);
  Glow(cr, 300, 230, 180, Colour::Hex(0x8A3A50, 0.25));
  const uint32_t layers[] = {0x2A1834, 0x1C1024, 0x100A16};
  for (int i = 0; i < 3; ++i) {
    // Each range has its own seed, so reshaping one leaves the others as they are.
    Random random(272 + i);
    cairo_move_to(cr, -10, kSize + 10);
    double x = -10;
    double y = 230 + i * 50;
    cairo_line_to(cr, x, y);
    while (x < kSize + 10) {
      x += random.Between(25, 60);
      // Peaks are placed afresh around a fixed height and do not drift as in Ridge: the farthest
      // range stays between 155 and 235, the nearest between 265 and 345.
      y = 200 + i * 55 + random.Between(-45, 35);
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kSize + 10, kSize + 10);
    cairo_close_path(cr);
    SetSource(cr, Colour::Hex(layers[i]));
    cairo_fill(cr);
  }
}

void Embers(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x0C0608}, {0.7, 0x1A0A0A}, {1, 0x240C08}});
  // The centre lies 50 pixels below the picture, so only the upper part of the glow shows, fading
  // out at y = 170.
  Glow(cr, 210, 470, 300, Colour::Hex(0x8A2A10, 0.35));
  PaintMottle(cr, kSize, kSize, 30, 0.1, 281);
  Random random(282);
  for (int i = 0; i < 70; ++i) {
    const double x = random.Between(0, kSize);
    const double y = random.Between(0, kSize);
    const double r = random.Between(0.6, 1.8);
    // Embers are stronger near the heat below: opacity 0.125 at y = 210, close to 0.25 at the
    // bottom.
    Glow(cr, x, y, r * 3, Colour::Hex(0xFF8A30, 0.25 * y / kSize));
  }
}

// Here the nearer hill is the lighter one. The flakes go on last, so they fall in front of both
// hills.
void Snowfall(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x0A1428}, {0.6, 0x14223A}, {1, 0x1A2638}});
  Ridge(cr, 330, 3, 18, 291, Colour::Hex(0x222E44));
  Ridge(cr, 375, 2, 22, 292, Colour::Hex(0x2A3850));
  Random random(293);
  for (int i = 0; i < 160; ++i) {
    cairo_arc(cr, random.Between(0, kSize), random.Between(0, kSize), random.Between(0.6, 1.8), 0,
              2 * M_PI);
    SetSource(cr, Colour{0.9, 0.95, 1.0, random.Between(0.12, 0.4)});
    cairo_fill(cr);
  }
}

void RuneCircle(cairo_t* cr) {
  VerticalGradient(cr, {{0, 0x100820}, {0.5, 0x160C2C}, {1, 0x0A0616}});
  Glow(cr, 210, 210, 220, Colour::Hex(0x4A2A8A, 0.3));
  cairo_save(cr);
  // Puts the origin at the centre so that the rings and angles below need no offsets. The restore
  // must come before Stars, which works in picture coordinates.
  cairo_translate(cr, 210, 210);
  SetSource(cr, Colour::Hex(0xD9A441, 0.14));
  for (double r : {70.0, 120.0, 180.0}) {
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 24; ++i) {  // rune ticks between the rings
    const double a = i * M_PI / 12;
    // Long and short ticks alternate every 15 degrees between the rings at 120 and 180. Their
    // outer ends are turned by 0.05 radians, about 8.5 pixels, which makes them lean.
    const double inner = (i % 2 == 0) ? 128 : 140;
    cairo_move_to(cr, inner * std::cos(a), inner * std::sin(a));
    cairo_line_to(cr, 170 * std::cos(a + 0.05), 170 * std::sin(a + 0.05));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 6; ++i) {  // a hexagram inside
    const double a = -M_PI / 2 + i * M_PI / 3;
    // Joins each of six points to the next but one: 0-2-4 and 1-3-5 close into two triangles. All
    // six lines share one stroke, so the crossings are no brighter.
    const double b = a + 2 * M_PI / 3;
    cairo_move_to(cr, 110 * std::cos(a), 110 * std::sin(a));
    cairo_line_to(cr, 110 * std::cos(b), 110 * std::sin(b));
  }
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  Stars(cr, 80, kSize, 301, 0.4);
}

void MoonlitLake(cairo_t* cr) {
  // The two close stops at 0.5 and 0.52 make a sharp drop in brightness around y = 210 to 218, the
  // line of the far shore.
  VerticalGradient(cr, {{0, 0x08101E}, {0.5, 0x16223A}, {0.52, 0x0A1424}, {1, 0x060A12}});
  Stars(cr, 140, 200, 311, 0.6);
  Moon(cr, 250, 90, 24, Colour::Hex(0xF0F4FF));
  Ridge(cr, 205, 4, 16, 312, Colour::Hex(0x0A101C));
  // Ridge fills down to the bottom edge, so the water has to be painted over it. The ridge line
  // stays between 193 and 217, just above.
  cairo_rectangle(cr, 0, 219, kSize, kSize);
  SetSource(cr, Colour::Hex(0x08101C));
  cairo_fill(cr);
  Random random(313);
  for (int i = 0; i < 30; ++i) {  // the moon's broken reflection
    // The streaks run from y = 225 to 413.5, widening and fading as they come nearer. Dividing by
    // 34 leaves the last one an opacity of about 0.03.
    const double y = 225 + i * 6.5;
    const double w = random.Between(10, 40) * (1 + i * 0.04);
    // 250 is the x of the moon above; the two have to move together.
    cairo_rectangle(cr, 250 - w / 2 + random.Between(-6, 6), y, w, 1.5);
    SetSource(cr, Colour{0.85, 0.9, 1.0, 0.22 * (1 - i / 34.0)});
    cairo_fill(cr);
  }
}

using Scene = void (*)(cairo_t*);
// The order sets the file numbers, Starfield being 1.jpg. Inserting a scene anywhere but at the
// end renumbers those after it.
constexpr Scene kScenes[] = {Starfield,   DeepSea,  NightForest, CrystalCave,
                             DesertNight, Aurora,   CastleWall,  Mountains,
                             Embers,      Snowfall, RuneCircle,  MoonlitLake};

// The faint grid of cells and a soft darkening towards the edges.
void DrawCellGrid(cairo_t* cr) {
  for (int i = 1; i < kSize / kCell; ++i) {
    cairo_move_to(cr, i * kCell + 0.5, 0);
    cairo_line_to(cr, i * kCell + 0.5, kSize);
    cairo_move_to(cr, 0, i * kCell + 0.5);
    cairo_line_to(cr, kSize, i * kCell + 0.5);
  }
  SetSource(cr, Colour{1, 1, 1, 0.045});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The darkening starts 147 pixels from the centre and would be full at 315, so the middle of a
  // side gets about 0.17 and a corner about 0.40.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(kSize / 2.0, kSize / 2.0, kSize * 0.35,
                                                          kSize / 2.0, kSize / 2.0, kSize * 0.75);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

void WriteBackgrounds(Output& output) {
  int number = 1;
  for (Scene scene : kScenes) {
    Picture picture(kSize, kSize);
    {
      // The inner block ends the Context before the picture is written. Scene and grid share it,
      // so a scene must undo any transform or clip it sets.
      Context cr = picture.Draw();
      scene(cr.get());
      DrawCellGrid(cr.get());
    }
    output.Jpeg("Images\\Backgrounds\\" + std::to_string(number) + ".jpg", picture);
    ++number;
  }
}

// Runs during static initialisation, so the family is in the list by the time main looks through
// it. The name is what main compares with its family argument.
const bool kRegistered = RegisterFamily("backgrounds", &WriteBackgrounds);

}  // namespace

}  // namespace assetgen
