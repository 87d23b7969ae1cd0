#include "screens/ScoreList.h"

#include "core/Style.h"
#include "pictures/RankArt.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::Rect;

constexpr double kBandLeft = 28.0;
constexpr double kBandRight = 612.0;
// Flat, so that the rank pictures and the game's letters sit on the same colour in every row.
constexpr Colour kBandColour = Colour::Hex(0x161C40);

}  // namespace

void DrawScoreRowBand(cairo_t* cr, double y) {
  cairo_save(cr);
  cairo_rectangle(cr, kBandLeft, y, kBandRight - kBandLeft, kScoreRowHeight);
  SetSource(cr, kBandColour);
  cairo_fill(cr);
  cairo_rectangle(cr, kBandLeft, y, kBandRight - kBandLeft, 1);
  SetSource(cr, style::kGold.WithAlpha(0.14));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawScoreList(cairo_t* cr, double panelTop, double panelBottom, bool extraRow) {
  style::DrawPanel(cr, Rect{18, panelTop, 604, panelBottom - panelTop}, 12.0);
  const double headings = kScoreRowTop - 8.0;
  DrawCaption(cr, 92, headings, "Rank", Align::Centre, 14.0);
  DrawCaption(cr, 212, headings, "Player", Align::Left, 14.0);
  DrawCaption(cr, 600, headings, "Score", Align::Right, 14.0);
  for (int row = 0; row < kScoreRows; ++row) {
    DrawScoreRowBand(cr, kScoreRowTop + kScoreRowPitch * row);
  }
  if (extraRow) DrawScoreRowBand(cr, kExtraScoreRowTop);
}

Picture DrawRankBadge(int rank) {
  Picture badge(kRankBadgeWidth, kScoreRowHeight);
  Context context = badge.Draw();
  cairo_t* cr = context.get();
  // The band as it lies under the picture in the list.
  cairo_save(cr);
  cairo_translate(cr, -kRankBadgeX, 0);
  DrawScoreRowBand(cr, 0);
  cairo_restore(cr);
  // The rank's medallion, as on the game's side panel, on a ribbon across the picture.
  const double cy = kScoreRowHeight / 2.0;
  cairo_pattern_t* ribbon = cairo_pattern_create_linear(0, cy - 4.5, 0, cy + 4.5);
  AddStop(ribbon, 0.0, style::kGold);
  AddStop(ribbon, 1.0, style::kGoldDark);
  cairo_set_source(cr, ribbon);
  cairo_move_to(cr, 4, cy - 4.5);
  cairo_line_to(cr, kRankBadgeWidth - 4.0, cy - 4.5);
  cairo_line_to(cr, kRankBadgeWidth - 7.0, cy);
  cairo_line_to(cr, kRankBadgeWidth - 4.0, cy + 4.5);
  cairo_line_to(cr, 4, cy + 4.5);
  cairo_line_to(cr, 7, cy);
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ribbon);
  SetSource(cr, style::kInkEdge.WithAlpha(0.7));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  ranks::DrawMedallion(cr, rank, kRankBadgeWidth / 2.0, cy, 10.5);
  return badge;
}

}  // namespace assetgen::screens
