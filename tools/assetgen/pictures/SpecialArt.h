#pragma once

#include <cairo.h>

// The drawing of the special pieces, shared by the board's sheet of them and by any screen
// that pictures one: the colour removers of the seven gem colours (bands 0 to 6) and the area
// bomb (band 7), each a glass or iron orb with a cap and a spark. All routines draw into a
// 30 x 30 cell whose top-left corner is the current origin.
namespace assetgen::specials {

inline constexpr int kSparkleFrames = 10;
inline constexpr int kBands = 8;
inline constexpr int kBombBand = 7;

// One special piece in sparkle frame 0 to 9, lit as the board shows it under the pointer.
void DrawSpecialPiece(cairo_t* cr, int band, int frame, bool lit);

}  // namespace assetgen::specials
