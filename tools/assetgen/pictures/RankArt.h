#pragma once

#include <cairo.h>

// The eleven ranks' emblems, shared by the side panel's badge, the rank pictures and any
// screen that shows a rank. Rank 1 is the best (Archimage), 11 the lowest (Peasant).
namespace assetgen::ranks {

inline constexpr int kRankCount = 11;
inline constexpr int kBadgeWidth = 156;
inline constexpr int kBadgeHeight = 67;

// The rank's title as the game shows it ("ARCHIMAGE") and as its files are named ("Archimage").
const char* Title(int rank);
const char* FileName(int rank);

// A round medallion with the rank's own emblem; metal and ornament grow finer with each
// step: bronze to gold and jewel tones, beads, a gold rosette and an aura for the highest.
void DrawMedallion(cairo_t* cr, int rank, double cx, double cy, double radius);
// How far from its centre a medallion of that radius draws (rosette and aura included).
double MedallionReach(int rank, double radius);

// Ends the program unless every title fits the room beside the badge's medallion, at the one
// size all badges use.
void CheckBadgeTitles(cairo_t* cr);

// The side panel's rank badge, 156 x 67 with its top-left corner at the origin.
void DrawBadge(cairo_t* cr, int rank);

}  // namespace assetgen::ranks
