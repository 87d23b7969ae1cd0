/*
 * Draws the round medallion of a rank and the badge that sets it beside the rank's title, with
 * rank 1 the highest and 11 the lowest. The rank picks its words, metal and emblem from tables and
 * a switch, while comparisons of the number itself (up to 3, 5 or 8) decide how much ornament it
 * gets. DrawBadge lays a panel, then DrawMedallion paints from back to front, then the title goes
 * on top; the order matters because the rim disc hides the inner parts of aura and rosette.
 * CheckBadgeTitles measures with the same style and constants, but DrawBadge does not call it.
 */
#include "pictures/RankArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Style.h"

namespace assetgen::ranks {

namespace {

// Read with rank - 1, so the order is the rank order. An entry missing for a larger kRankCount
// would still compile and leave a null pointer at the end.
constexpr const char* kTitles[kRankCount] = {"ARCHIMAGE", "MAGE",    "ENCHANTER", "KING",
                                             "PRINCE",    "LORD",    "DUKE",      "KNIGHT",
                                             "MERCHANT",  "CITIZEN", "PEASANT"};
// Must keep the order of kTitles, or a rank's file would carry another rank's name.
constexpr const char* kFileNames[kRankCount] = {"Archimage", "Mage",    "Enchanter", "King",
                                                "Prince",    "Lord",    "Duke",      "Knight",
                                                "Merchant",  "Citizen", "Peasant"};

// The badge: the medallion at the left, the title centred in the room to its right, all
// titles at one size.
constexpr double kBadgeMedallionX = 28.0;
constexpr double kBadgeMedallionY = 33.5;
// The widest medallion reaches 1.3 times this: 28 + 24.7 = 52.7, just short of the title's left
// limit at 54.
constexpr double kBadgeMedallionRadius = 19.0;
constexpr double kBadgeTitleLeft = 54.0;    // clear of the medallion's aura
constexpr double kBadgeTitleRight = 147.0;  // inside the panel's rim with a margin
constexpr double kBadgeTitleSize = 13.0;

// The metal of each rank, from the best down: plain bronze for the lowest, then copper,
// brass, steel, silver, gold and the jewel tones of the magi.
struct Metal {
  // Upper left of the rim, and the emblem itself for ranks 4 to 11.
  Colour light;
  // Middle of the rim and colour of the aura; brightened by 1.25 it is also the lit spot of the
  // face.
  Colour mid;
  // Lower right of the rim and edge of the face; halved, it is the shadow under the emblem.
  Colour dark;
};

constexpr Metal kMetals[kRankCount] = {
    {Colour::Hex(0xFFFFFF), Colour::Hex(0xC6A8FF), Colour::Hex(0x3C2080)},  // Archimage
    {Colour::Hex(0xDDE8FF), Colour::Hex(0x6A86EE), Colour::Hex(0x1A2670)},  // Mage
    {Colour::Hex(0xF0DCFF), Colour::Hex(0x9A5CE0), Colour::Hex(0x3A1868)},  // Enchanter
    {Colour::Hex(0xFFF6C8), Colour::Hex(0xF0B828), Colour::Hex(0x7A480A)},  // King
    {Colour::Hex(0xFFF1B0), Colour::Hex(0xDCA638), Colour::Hex(0x74501A)},  // Prince
    {Colour::Hex(0xFFFFFF), Colour::Hex(0xC4CCDC), Colour::Hex(0x505A74)},  // Lord
    {Colour::Hex(0xF4F6FA), Colour::Hex(0xA8B2C4), Colour::Hex(0x4A5468)},  // Duke
    {Colour::Hex(0xDCE2EA), Colour::Hex(0x86909F), Colour::Hex(0x363C48)},  // Knight
    {Colour::Hex(0xF6DCA4), Colour::Hex(0xB88A44), Colour::Hex(0x553A14)},  // Merchant
    {Colour::Hex(0xF2C39A), Colour::Hex(0xB0703E), Colour::Hex(0x552C12)},  // Citizen
    {Colour::Hex(0xD2B48E), Colour::Hex(0x86643E), Colour::Hex(0x3A2814)},  // Peasant
};

// The rank must lie in 1 to kRankCount, as nothing here checks it; 0 would read before the table.
const Metal& MetalOf(int rank) { return kMetals[rank - 1]; }

// Adds a closed star to the current path without filling it, so that callers can combine it with
// other shapes. Corners alternate between outer and inner radius, the first straight up since y
// grows downward. Five points give ten corners 36 degrees apart.
void Star(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
          double turn = 0.0) {
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + turn + i * M_PI / points;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Each rank's emblem as one path around (cx, cy), s the face's radius.
void EmblemPath(cairo_t* cr, int rank, double cx, double cy, double s) {
  // Drops any path left over, so the emblem is filled alone. An unknown rank matches no case and
  // leaves the path empty.
  cairo_new_path(cr);
  switch (rank) {
    case 11:  // Peasant: a sheaf, three ears on one stalk
      for (int i = -1; i <= 1; ++i) {
        // Without a new sub-path, cairo_arc would draw a line from the previous ear to this one.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        // The middle ear stands a tenth of s higher than its neighbours, which lean outward by
        // 0.35 radians, about 20 degrees.
        cairo_translate(cr, cx + i * s * 0.3, cy - s * 0.28 - (i == 0 ? s * 0.1 : 0.0));
        cairo_rotate(cr, i * 0.35);
        // Scaling last, inside the turned axes, makes the unit circle an upright ellipse that is
        // then tilted, not skewed. cairo_restore brings back the matrix but keeps the path, whose
        // points were already transformed.
        cairo_scale(cr, s * 0.14, s * 0.26);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
      }
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.15, s * 0.14, s * 0.72);
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, cx - s * 0.3, cy + s * 0.12, s * 0.6, s * 0.12);
      break;
    case 10:  // Citizen: a house with a gabled roof and a door
      cairo_move_to(cr, cx, cy - s * 0.62);
      cairo_line_to(cr, cx + s * 0.62, cy - s * 0.04);
      cairo_line_to(cr, cx + s * 0.44, cy - s * 0.04);
      cairo_line_to(cr, cx + s * 0.44, cy + s * 0.52);
      // The outline itself runs up, over and down around the door, so the door stays open under
      // the winding rule.
      cairo_line_to(cr, cx + s * 0.12, cy + s * 0.52);
      cairo_line_to(cr, cx + s * 0.12, cy + s * 0.16);
      cairo_line_to(cr, cx - s * 0.12, cy + s * 0.16);
      cairo_line_to(cr, cx - s * 0.12, cy + s * 0.52);
      cairo_line_to(cr, cx - s * 0.44, cy + s * 0.52);
      cairo_line_to(cr, cx - s * 0.44, cy - s * 0.04);
      cairo_line_to(cr, cx - s * 0.62, cy - s * 0.04);
      cairo_close_path(cr);
      break;
    case 9:  // Merchant: a balance, beam and two pans on a post
      cairo_rectangle(cr, cx - s * 0.06, cy - s * 0.5, s * 0.12, s * 0.95);
      cairo_rectangle(cr, cx - s * 0.3, cy + s * 0.4, s * 0.6, s * 0.12);
      cairo_rectangle(cr, cx - s * 0.6, cy - s * 0.42, s * 1.2, s * 0.1);
      for (const double side : {-1.0, 1.0}) {
        const double px = cx + side * s * 0.48;
        cairo_move_to(cr, px, cy - s * 0.36);
        cairo_line_to(cr, px + s * 0.24, cy + s * 0.08);
        cairo_line_to(cr, px - s * 0.24, cy + s * 0.08);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // From 0 to pi the arc passes through the bottom, as y grows downward. Its radius is half
        // the triangle's base, so the bowl joins the triangle edge to edge.
        cairo_arc(cr, px, cy + s * 0.08, s * 0.24, 0, M_PI);
        cairo_close_path(cr);
      }
      break;
    case 8:  // Knight: an upright sword
      cairo_move_to(cr, cx, cy - s * 0.68);
      cairo_line_to(cr, cx + s * 0.11, cy - s * 0.5);
      cairo_line_to(cr, cx + s * 0.11, cy + s * 0.14);
      cairo_line_to(cr, cx + s * 0.42, cy + s * 0.14);
      cairo_line_to(cr, cx + s * 0.42, cy + s * 0.26);
      cairo_line_to(cr, cx + s * 0.08, cy + s * 0.26);
      cairo_line_to(cr, cx + s * 0.08, cy + s * 0.5);
      cairo_line_to(cr, cx - s * 0.08, cy + s * 0.5);
      cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
      cairo_line_to(cr, cx - s * 0.42, cy + s * 0.26);
      cairo_line_to(cr, cx - s * 0.42, cy + s * 0.14);
      cairo_line_to(cr, cx - s * 0.11, cy + s * 0.14);
      cairo_line_to(cr, cx - s * 0.11, cy - s * 0.5);
      cairo_close_path(cr);
      // Closing a path leaves the current point at its start, here the sword's tip; without this
      // the pommel's arc would be tied to it by a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy + s * 0.6, s * 0.1, 0, 2 * M_PI);
      break;
    case 7:  // Duke: a shield with a chevron cut out
      cairo_move_to(cr, cx - s * 0.48, cy - s * 0.52);
      cairo_line_to(cr, cx + s * 0.48, cy - s * 0.52);
      cairo_curve_to(cr, cx + s * 0.48, cy + s * 0.1, cx + s * 0.22, cy + s * 0.42, cx,
                     cy + s * 0.64);
      cairo_curve_to(cr, cx - s * 0.22, cy + s * 0.42, cx - s * 0.48, cy + s * 0.1, cx - s * 0.48,
                     cy - s * 0.52);
      cairo_close_path(cr);
      // The chevron runs the same way round as the shield, so the winding rule would fill it in;
      // FillRuleOf selects even-odd for this rank.
      cairo_move_to(cr, cx - s * 0.36, cy + s * 0.06);
      cairo_line_to(cr, cx, cy - s * 0.26);
      cairo_line_to(cr, cx + s * 0.36, cy + s * 0.06);
      cairo_line_to(cr, cx + s * 0.36, cy + s * 0.22);
      cairo_line_to(cr, cx, cy - s * 0.1);
      cairo_line_to(cr, cx - s * 0.36, cy + s * 0.22);
      cairo_close_path(cr);
      break;
    case 6: {  // Lord: a castle tower with battlements and a gate
      const double l = cx - s * 0.46, r = cx + s * 0.46, t = cy - s * 0.56, b = cy + s * 0.56;
      // Five equal steps make three teeth, at the even steps, and two gaps between them.
      const double merlon = (r - l) / 5.0;
      cairo_move_to(cr, l, b);
      cairo_line_to(cr, l, t);
      for (int i = 0; i < 5; ++i) {
        const double x0 = l + i * merlon;
        if (i % 2 == 0) {
          cairo_line_to(cr, x0 + merlon, t);
          // On the last step this drop lies on the tower's right side, so the following line to
          // the base simply continues it.
          cairo_line_to(cr, x0 + merlon, t + s * 0.18);
        } else {
          cairo_line_to(cr, x0 + merlon, t + s * 0.18);
          cairo_line_to(cr, x0 + merlon, t);
        }
      }
      cairo_line_to(cr, r, b);
      cairo_line_to(cr, cx + s * 0.16, b);
      cairo_line_to(cr, cx + s * 0.16, cy + s * 0.16);
      // Going negative from 0 to pi, the arc passes over the top and gives the gate a round head;
      // cairo_arc would sag below it.
      cairo_arc_negative(cr, cx, cy + s * 0.16, s * 0.16, 0, M_PI);
      cairo_line_to(cr, cx - s * 0.16, b);
      cairo_close_path(cr);
      break;
    }
    case 5:  // Prince: a coronet of three points, each with a pearl
      cairo_move_to(cr, cx - s * 0.56, cy + s * 0.36);
      cairo_line_to(cr, cx - s * 0.56, cy - s * 0.2);
      cairo_line_to(cr, cx - s * 0.26, cy + s * 0.02);
      cairo_line_to(cr, cx, cy - s * 0.36);
      cairo_line_to(cr, cx + s * 0.26, cy + s * 0.02);
      cairo_line_to(cr, cx + s * 0.56, cy - s * 0.2);
      cairo_line_to(cr, cx + s * 0.56, cy + s * 0.36);
      cairo_close_path(cr);
      for (const double x : {-0.56, 0.0, 0.56}) {
        cairo_new_sub_path(cr);
        // Each pearl rests on its point: the middle one has its lower edge at -0.46 + 0.1 = -0.36,
        // the height of the tip, and the outer ones at -0.3 + 0.1 = -0.2.
        cairo_arc(cr, cx + x * s, cy - s * (x == 0.0 ? 0.46 : 0.3), s * 0.1, 0, 2 * M_PI);
      }
      break;
    case 4:  // King: a tall crown of five points under a cross
      cairo_move_to(cr, cx - s * 0.6, cy + s * 0.5);
      cairo_line_to(cr, cx - s * 0.64, cy - s * 0.26);
      cairo_line_to(cr, cx - s * 0.38, cy + s * 0.02);
      cairo_line_to(cr, cx - s * 0.3, cy - s * 0.34);
      cairo_line_to(cr, cx - s * 0.14, cy);
      cairo_line_to(cr, cx, cy - s * 0.38);
      cairo_line_to(cr, cx + s * 0.14, cy);
      cairo_line_to(cr, cx + s * 0.3, cy - s * 0.34);
      cairo_line_to(cr, cx + s * 0.38, cy + s * 0.02);
      cairo_line_to(cr, cx + s * 0.64, cy - s * 0.26);
      cairo_line_to(cr, cx + s * 0.6, cy + s * 0.5);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, cx - s * 0.05, cy - s * 0.7, s * 0.1, s * 0.3);
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, cx - s * 0.14, cy - s * 0.62, s * 0.28, s * 0.09);
      break;
    case 3:  // Enchanter: a crescent moon holding a small star
      cairo_arc(cr, cx - s * 0.08, cy, s * 0.58, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx + s * 0.16, cy - s * 0.1, s * 0.48, 2 * M_PI, 0);
      cairo_new_sub_path(cr);
      // Where the star lies inside both circles it is the third layer, an odd count, so the
      // even-odd rule fills it again.
      Star(cr, cx + s * 0.3, cy - s * 0.05, 5, s * 0.22, s * 0.09);
      break;
    case 2:  // Mage: a five-pointed star with sparkles about it
      Star(cr, cx, cy + s * 0.04, 5, s * 0.62, s * 0.26);
      for (const double a : {-0.75, 0.75}) {
        cairo_new_sub_path(cr);
        // The angle serves only for the sideways offset, about 0.44 of s to either side; both
        // sparkles sit at the same height.
        Star(cr, cx + s * 0.62 * std::sin(a) * 1.05, cy - s * 0.5, 4, s * 0.14, s * 0.05);
      }
      break;
    case 1:  // Archimage: an eight-pointed sun-star with a bright heart
      // The turn of 22.5 degrees, half the step between two tips, puts valleys at the top, bottom
      // and sides. The tips of the second star, at 0.46, show through those valleys, which lie at
      // 0.32.
      Star(cr, cx, cy, 8, s * 0.7, s * 0.32, M_PI / 8);
      cairo_new_sub_path(cr);
      Star(cr, cx, cy, 4, s * 0.46, s * 0.14);
      break;
  }
}

// The even-odd rule cuts the chevron, the crescent and the gate out of their shapes.
cairo_fill_rule_t FillRuleOf(int rank) {
  // The Lord's gate needs no even-odd, being part of the tower's outline. Emblems made of
  // overlapping pieces, such as the balance or the sheaf, do need the winding rule, or their
  // overlaps would turn into holes.
  return rank == 7 || rank == 3 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

void FillEmblem(cairo_t* cr, int rank, double cx, double cy, double s, const Colour& colour) {
  EmblemPath(cr, rank, cx, cy, s);
  cairo_set_fill_rule(cr, FillRuleOf(rank));
  SetSource(cr, colour);
  cairo_fill(cr);
  // The fill rule stays set on the context, so it is put back for the fills that follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The rim's ornament grows with the rank: a bare ring for the commons, beads from Knight up,
// a gold rosette edge from Prince up, and the seven gem colours set round the Archimage's.
void DrawRimOrnament(cairo_t* cr, int rank, double cx, double cy, double radius) {
  // The middle of the visible rim, which runs from the face's edge at 0.8 of the radius to 1.0.
  const double band = radius * 0.9;
  if (rank <= 8) {
    // The same counts as the points in DrawRosette, which puts a bead under each point for ranks 1
    // to 5; change them together.
    const int beads = rank <= 3 ? 16 : 12;
    for (int i = 0; i < beads; ++i) {
      const double a = 2 * M_PI * i / beads;
      // The lower limit keeps beads visible on small medallions; at the badge's radius of 19 they
      // measure 1.045.
      cairo_arc(cr, cx + band * std::cos(a), cy + band * std::sin(a), std::max(0.7, radius * 0.055),
                0, 2 * M_PI);
      SetSource(cr, Colour::Hex(0xFFFFFF, rank <= 5 ? 0.95 : 0.75));
      cairo_fill(cr);
    }
  }
  if (rank == 1) {
    static constexpr unsigned kGemHues[] = {0xE8323C, 0xF08A24, 0xF2D23C, 0x3CC45A,
                                            0x38C8D8, 0x3C6CF0, 0xA050E8};
    for (int i = 0; i < 7; ++i) {
      const double a = -M_PI / 2 + 2 * M_PI * i / 7;
      const double gx = cx + band * std::cos(a);
      const double gy = cy + band * std::sin(a);
      // A tenth of the radius either side of the band just fills the rim's width. The gems come
      // after the beads and cover those they meet.
      cairo_arc(cr, gx, gy, std::max(1.0, radius * 0.1), 0, 2 * M_PI);
      SetSource(cr, Colour::Hex(kGemHues[i]));
      cairo_fill_preserve(cr);
      SetSource(cr, Colour::Hex(0x2A1450, 0.8));
      cairo_set_line_width(cr, std::max(0.5, radius * 0.025));
      cairo_stroke(cr);
    }
  }
}

// Points of gold standing out of the rim, behind it, for the royal and magic ranks.
void DrawRosette(cairo_t* cr, int rank, double cx, double cy, double radius) {
  if (rank > 5) return;
  const int points = rank <= 3 ? 16 : 12;
  // The valleys at 0.95 lie under the rim disc drawn later, so only the tips show, out to 1.12 of
  // the radius.
  Star(cr, cx, cy, points, radius * 1.12, radius * 0.95);
  cairo_pattern_t* gold =
      cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, style::kGoldLight.r, style::kGoldLight.g,
                                   style::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                   style::kGoldDark.b);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
}

// A soft light around the magi's medallions.
void DrawAura(cairo_t* cr, int rank, double cx, double cy, double radius) {
  if (rank > 3) return;
  const Colour glow = MetalOf(rank).mid;
  const double reach = radius * 1.3;
  cairo_pattern_t* aura = cairo_pattern_create_radial(cx, cy, radius * 0.8, cx, cy, reach);
  // The light starts under the rim and has faded by two fifths at its edge, so the Archimage's
  // shows there at 0.8 * 0.6 = 0.48.
  cairo_pattern_add_color_stop_rgba(aura, 0.0, glow.r, glow.g, glow.b, rank == 1 ? 0.8 : 0.55);
  cairo_pattern_add_color_stop_rgba(aura, 1.0, glow.r, glow.g, glow.b, 0.0);
  cairo_arc(cr, cx, cy, reach, 0, 2 * M_PI);
  cairo_set_source(cr, aura);
  cairo_fill(cr);
  cairo_pattern_destroy(aura);
}

// Shared by DrawBadge and CheckBadgeTitles, so that the text measured is the text drawn.
style::TextStyle BadgeTitleStyle() {
  style::TextStyle title;
  title.font = style::Font::SerifCondensedBold;
  title.size = kBadgeTitleSize;
  title.fill = style::kTitle;
  return title;
}

}  // namespace

const char* Title(int rank) { return kTitles[rank - 1]; }
const char* FileName(int rank) { return kFileNames[rank - 1]; }

// The factors repeat those in DrawAura and DrawRosette and must change with them. The drop shadow,
// shifted by (1, 2), is not counted.
double MedallionReach(int rank, double radius) {
  return rank <= 3 ? radius * 1.3 : (rank <= 5 ? radius * 1.12 : radius);
}

void DrawMedallion(cairo_t* cr, int rank, double cx, double cy, double radius) {
  const Metal& metal = MetalOf(rank);
  // Saving does not cover the current path, so the caller should hand over a context without one,
  // or it would join the first shape filled here.
  cairo_save(cr);
  DrawAura(cr, rank, cx, cy, radius);
  DrawRosette(cr, rank, cx, cy, radius);
  // Shadow, rim and face.
  cairo_arc(cr, cx + 1, cy + 2, radius, 0, 2 * M_PI);
  SetSource(cr, Colour{0, 0, 0, 0.45});
  cairo_fill(cr);
  cairo_pattern_t* rim =
      cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
  cairo_pattern_add_color_stop_rgb(rim, 0.0, metal.light.r, metal.light.g, metal.light.b);
  cairo_pattern_add_color_stop_rgb(rim, 0.5, metal.mid.r, metal.mid.g, metal.mid.b);
  cairo_pattern_add_color_stop_rgb(rim, 1.0, metal.dark.r, metal.dark.g, metal.dark.b);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  const double face = radius * 0.8;
  const Colour lit = metal.mid.Shade(1.25);
  // The gradient's bright centre sits up and to the left of the face's own, matching the rim,
  // which is also light at the upper left.
  cairo_pattern_t* inner =
      cairo_pattern_create_radial(cx - face * 0.3, cy - face * 0.3, 1, cx, cy, face);
  cairo_pattern_add_color_stop_rgb(inner, 0.0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(inner, 1.0, metal.dark.r, metal.dark.g, metal.dark.b);
  cairo_arc(cr, cx, cy, face, 0, 2 * M_PI);
  cairo_set_source(cr, inner);
  cairo_fill(cr);
  cairo_pattern_destroy(inner);
  DrawRimOrnament(cr, rank, cx, cy, radius);
  // Emblem, raised: dark copy down-right, light face on top; the King's crown is gold with a
  // ruby, the magi's emblems shine in pale gold.
  FillEmblem(cr, rank, cx + 0.8, cy + 1.0, face, metal.dark.Shade(0.5));
  const Colour emblem = rank <= 3 ? Colour::Hex(0xFFF4C8) : metal.light;
  FillEmblem(cr, rank, cx, cy, face, emblem);
  // The stone sits in the crown's band, between its dips and its base, and is drawn after the
  // emblem so as not to be covered.
  if (rank == 4) {
    cairo_arc(cr, cx, cy + face * 0.26, std::max(1.0, face * 0.12), 0, 2 * M_PI);
    SetSource(cr, Colour::Hex(0xD0202C));
    cairo_fill(cr);
  }
  if (rank == 1) {
    cairo_arc(cr, cx, cy, std::max(1.0, face * 0.12), 0, 2 * M_PI);
    SetSource(cr, Colour::Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void CheckBadgeTitles(cairo_t* cr) {
  const style::TextStyle title = BadgeTitleStyle();
  const double room = kBadgeTitleRight - kBadgeTitleLeft;
  for (int rank = 1; rank <= kRankCount; ++rank) {
    // Edge and shadow widen the drawn word beyond its measured text, so they count against the
    // room of 147 - 54 = 93 pixels.
    const double width =
        style::TextWidth(cr, Title(rank), title.font, title.size) + title.edgeWidth + title.shadow;
    if (width > room) {
      Fail(std::string("ranks: the title ") + Title(rank) + " is " + std::to_string(width) +
           " pixels wide, its badge has room for " + std::to_string(room));
    }
  }
  // Rank 1 stands for the rest, as no other rank has a larger reach.
  if (kBadgeMedallionX + MedallionReach(1, kBadgeMedallionRadius) > kBadgeTitleLeft) {
    Fail("ranks: the badge's medallion reaches into its title");
  }
}

// Draws at the origin of the context, so a caller placing several badges must translate first. It
// does not test whether the title fits.
void DrawBadge(cairo_t* cr, int rank) {
  cairo_save(cr);
  style::DrawPanel(cr, style::Rect{1.5, 1.5, kBadgeWidth - 3.0, kBadgeHeight - 3.0}, 9);
  DrawMedallion(cr, rank, kBadgeMedallionX, kBadgeMedallionY, kBadgeMedallionRadius);
  // The centre is 100.5, midway between the title's limits and not the middle of the badge.
  style::DrawText(cr, (kBadgeTitleLeft + kBadgeTitleRight) / 2.0, 39, Title(rank),
                  BadgeTitleStyle(), style::Align::Centre);
  cairo_restore(cr);
}

}  // namespace assetgen::ranks
