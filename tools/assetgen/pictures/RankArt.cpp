#include "pictures/RankArt.h"

#include <algorithm>
#include <cmath>

#include "core/Style.h"

namespace assetgen::ranks {

namespace {

constexpr const char* kTitles[kRankCount] = {"ARCHIMAGE", "MAGE",     "ENCHANTER", "KING",
                                             "PRINCE",    "LORD",     "DUKE",      "KNIGHT",
                                             "MERCHANT",  "CITIZEN",  "PEASANT"};
constexpr const char* kFileNames[kRankCount] = {"Archimage", "Mage",     "Enchanter", "King",
                                                "Prince",    "Lord",     "Duke",      "Knight",
                                                "Merchant",  "Citizen",  "Peasant"};

enum class Tier { Commoner, Noble, Royal, Magus };

Tier TierOf(int rank) {
  if (rank <= 3) return Tier::Magus;
  if (rank <= 5) return Tier::Royal;
  if (rank <= 8) return Tier::Noble;
  return Tier::Commoner;
}

struct Metal {
  Colour light;
  Colour mid;
  Colour dark;
};

Metal MetalOf(Tier tier) {
  switch (tier) {
    case Tier::Commoner:
      return Metal{Colour::Hex(0xF2C39A), Colour::Hex(0xB8703E), Colour::Hex(0x5A2E12)};
    case Tier::Noble:
      return Metal{Colour::Hex(0xFFFFFF), Colour::Hex(0xA8B2C4), Colour::Hex(0x4A5468)};
    case Tier::Royal:
      return Metal{Colour::Hex(0xFFF1B0), Colour::Hex(0xE0A830), Colour::Hex(0x7A4E10)};
    case Tier::Magus:
      return Metal{Colour::Hex(0xF0DCFF), Colour::Hex(0x9A5CE0), Colour::Hex(0x3A1868)};
  }
  return Metal{};
}

void EmblemPath(cairo_t* cr, Tier tier, double cx, double cy, double s) {
  cairo_new_path(cr);
  switch (tier) {
    case Tier::Commoner:  // a sheaf: three ears on one stalk
      for (int i = -1; i <= 1; ++i) {
        const double x = cx + i * s * 0.32;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, cy - s * 0.25 - (i == 0 ? s * 0.12 : 0), s * 0.17, 0, 2 * M_PI);
      }
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, cx - s * 0.08, cy - s * 0.15, s * 0.16, s * 0.7);
      break;
    case Tier::Noble:  // a shield
      cairo_move_to(cr, cx - s * 0.45, cy - s * 0.5);
      cairo_line_to(cr, cx + s * 0.45, cy - s * 0.5);
      cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.1, cx + s * 0.2, cy + s * 0.4, cx, cy + s * 0.6);
      cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.4, cx - s * 0.45, cy + s * 0.1, cx - s * 0.45,
                     cy - s * 0.5);
      cairo_close_path(cr);
      break;
    case Tier::Royal:  // a crown
      cairo_move_to(cr, cx - s * 0.55, cy + s * 0.4);
      cairo_line_to(cr, cx - s * 0.6, cy - s * 0.35);
      cairo_line_to(cr, cx - s * 0.28, cy - s * 0.02);
      cairo_line_to(cr, cx, cy - s * 0.55);
      cairo_line_to(cr, cx + s * 0.28, cy - s * 0.02);
      cairo_line_to(cr, cx + s * 0.6, cy - s * 0.35);
      cairo_line_to(cr, cx + s * 0.55, cy + s * 0.4);
      cairo_close_path(cr);
      break;
    case Tier::Magus:  // a six-pointed star
      for (int i = 0; i < 12; ++i) {
        const double r = i % 2 == 0 ? s * 0.62 : s * 0.3;
        const double a = -M_PI / 2 + i * M_PI / 6;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      }
      cairo_close_path(cr);
      break;
  }
}

}  // namespace

const char* Title(int rank) { return kTitles[rank - 1]; }
const char* FileName(int rank) { return kFileNames[rank - 1]; }

void DrawMedallion(cairo_t* cr, int rank, double cx, double cy, double radius) {
  const Tier tier = TierOf(rank);
  const Metal metal = MetalOf(tier);
  cairo_save(cr);
  // Shadow, rim and face.
  cairo_arc(cr, cx + 1, cy + 2, radius, 0, 2 * M_PI);
  SetSource(cr, Colour{0, 0, 0, 0.45});
  cairo_fill(cr);
  cairo_pattern_t* rim = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius,
                                                     cy + radius);
  cairo_pattern_add_color_stop_rgb(rim, 0.0, metal.light.r, metal.light.g, metal.light.b);
  cairo_pattern_add_color_stop_rgb(rim, 0.5, metal.mid.r, metal.mid.g, metal.mid.b);
  cairo_pattern_add_color_stop_rgb(rim, 1.0, metal.dark.r, metal.dark.g, metal.dark.b);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  const double face = radius * 0.8;
  cairo_pattern_t* inner = cairo_pattern_create_radial(cx - face * 0.3, cy - face * 0.3, 1, cx, cy,
                                                       face);
  cairo_pattern_add_color_stop_rgb(inner, 0.0, metal.mid.Shade(1.25).r, metal.mid.Shade(1.25).g,
                                   metal.mid.Shade(1.25).b);
  cairo_pattern_add_color_stop_rgb(inner, 1.0, metal.dark.r, metal.dark.g, metal.dark.b);
  cairo_arc(cr, cx, cy, face, 0, 2 * M_PI);
  cairo_set_source(cr, inner);
  cairo_fill(cr);
  cairo_pattern_destroy(inner);
  // Emblem, raised: dark copy down-right, light face on top.
  EmblemPath(cr, tier, cx + 0.8, cy + 1.0, face * 1.15);
  SetSource(cr, metal.dark.Shade(0.5));
  cairo_fill(cr);
  EmblemPath(cr, tier, cx, cy, face * 1.15);
  SetSource(cr, metal.light);
  cairo_fill(cr);
  // Pips along the rim, round from the left over the top: one per step above the lowest rank.
  const int pips = kRankCount - rank;
  for (int i = 0; i < pips; ++i) {
    const double a = M_PI * (0.9 + 1.2 * (pips == 1 ? 0.5 : i / double(pips - 1)));
    const double px = cx + radius * 0.9 * std::cos(a);
    const double py = cy + radius * 0.9 * std::sin(a);
    cairo_arc(cr, px, py, std::max(1.2, radius * 0.075), 0, 2 * M_PI);
    SetSource(cr, Colour::Hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawBadge(cairo_t* cr, int rank) {
  cairo_save(cr);
  style::DrawPanel(cr, style::Rect{1.5, 1.5, kBadgeWidth - 3.0, kBadgeHeight - 3.0}, 9);
  DrawMedallion(cr, rank, 34, 33.5, 24);
  style::TextStyle title;
  title.font = style::Font::SerifBold;
  title.size = rank == 1 || rank == 3 ? 15.0 : 17.0;
  title.fill = style::kTitle;
  style::DrawText(cr, 108, 40, Title(rank), title, style::Align::Centre);
  cairo_restore(cr);
}

}  // namespace assetgen::ranks
