/*
 * Finds a glyph's ink by comparing the sheet's alpha values with the blank value, one column at a
 * time.
 */
#include "support/FontInk.h"

namespace quellmar {

std::bitset<font::kRowHeight> InkedRows(const BlendSheet& sheet, int blank, char c, int column) {
  const font::GlyphColumns& glyph = font::Glyph(c);
  std::bitset<font::kRowHeight> rows;
  for (int j = 0; j < font::kRowHeight; ++j) {
    // Alpha is stored column by column, AlphaHeight values to each, so x is multiplied and the row
    // added.
    const int alpha = sheet.Alpha[(glyph.x + column) * sheet.AlphaHeight + font::GlyphTop(c) + j];
    rows[j] = alpha != blank;
  }
  return rows;
}

// A glyph without ink, such as a space, keeps both at -1.
InkedColumns GlyphInk(const BlendSheet& sheet, int blank, char c) {
  InkedColumns ink;
  for (int i = 0; i < font::Glyph(c).width; ++i) {
    if (InkedRows(sheet, blank, c, i).none()) continue;
    if (ink.first < 0) ink.first = i;
    ink.last = i;
  }
  return ink;
}

}  // namespace quellmar
