#pragma once

// The font's glyph columns belong to the game; the generator draws its glyphs into them.
#include "../../../blend/GlyphTable.h"

namespace assetgen {
namespace font = quellmar::font;
}  // namespace assetgen
