// Where the font sheet the game loaded puts ink in a glyph, to compare drawn text with.
#pragma once

#include <bitset>

#include "app/GameState.h"
#include "blend/GlyphTable.h"

namespace quellmar {

// The rows of one column of a glyph (0 = its left edge) that the sheet's alpha plane inks.
std::bitset<font::kRowHeight> InkedRows(const BlendSheet& sheet, int blank, char c, int column);

// The first and last inked columns of a glyph, from its left edge.
struct InkedColumns {
  int first = -1, last = -1;
};
InkedColumns GlyphInk(const BlendSheet& sheet, int blank, char c);

}  // namespace quellmar
