#pragma once

#include <cairo.h>

#include "core/Picture.h"

// The list of ten scores shared by the top-scores screen and the two results screens. The game
// writes each row itself: the rank title centred in x 34 to 150, the rank picture at x 153,
// the name from x 212 and the score ending at x 600, row e at y 133 + 25 (e - 1).
namespace assetgen::screens {

inline constexpr int kScoreRowTop = 133;
inline constexpr int kScoreRowPitch = 25;
inline constexpr int kScoreRowHeight = 23;
inline constexpr int kScoreRows = 10;
// The results screens add a row for a score that did not enter the table.
inline constexpr int kExtraScoreRowTop = 391;

inline constexpr int kRankBadgeX = 153;
inline constexpr int kRankBadgeWidth = 55;

// The framed list: a panel from panelTop to panelBottom, the column headings above the first
// row and the bands of the ten rows, with the extra row's band when extraRow.
void DrawScoreList(cairo_t* cr, double panelTop, double panelBottom, bool extraRow);

// The band of one row with its top at y; also the ground of the rank pictures.
void DrawScoreRowBand(cairo_t* cr, double y);

// The rank picture of rank 1 (best) to 11 (kRankBadgeWidth x kScoreRowHeight) on its row band.
Picture DrawRankBadge(int rank);

}  // namespace assetgen::screens
