#pragma once

#include <cairo.h>

#include "core/Picture.h"

// The drawing of one board piece, shared by every sheet that shows it (at rest, highlighted,
// in the waiting row, bursting), by the specials that carry a gem colour's symbol, and by any
// screen that pictures a gem. All routines draw into a 30 x 30 cell whose top-left corner is
// the current origin; the light falls from the top left.
namespace assetgen::gems {

inline constexpr int kCell = 30;
inline constexpr int kStoneBand = 7;  // the band after the seven colours

// How a gem is lit; the defaults are the gem at rest.
struct GemLight {
  double brightness = 1.0;  // body colour factor (Colour::Shade)
  double runeGlow = 0.0;    // 0 to 1: the symbol lights up and a ring of light surrounds it
  double runeTurn = 0.0;    // angle in radians of the sparks that circle the symbol
  double shine = -1.0;      // 0 to 1: position of a diagonal shine crossing the gem; < 0 none
  double rim = 0.0;         // 0 to 1: the dark outline turns into a bright rim
};

// The shared outline of every gem and stone: a cushion (rounded square) inside the cell.
void SilhouettePath(cairo_t* cr);

// The symbol of a gem colour (0 to 6) as a path centred on (cx, cy), about size wide.
// The seven shapes differ enough to tell the colours apart without seeing colour.
void SymbolPath(cairo_t* cr, int colour, double cx, double cy, double size);

// Whether the symbol of a gem colour is drawn dark on its light body (else pale on a dark one).
bool SymbolIsDark(int colour);

// A gem of colour 0 to 6, or the stone for kStoneBand.
void DrawPiece(cairo_t* cr, int band, const GemLight& light = {});

// Step 0 to 4 of the removal burst of a piece of that band: the piece flares into light that
// shrinks away. Every band has the same outline at each step.
inline constexpr int kBurstSteps = 5;
void DrawBurst(cairo_t* cr, int band, int step);

// The tint of a band (the stone's grey for kStoneBand).
Colour BandColour(int band);

}  // namespace assetgen::gems
