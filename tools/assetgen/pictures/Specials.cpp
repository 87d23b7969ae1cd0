// "Images\Bomb\1.bmp" and its mask "2.bmp": the colour removers of the seven colours (bands 0
// to 6) and the area bomb (band 7), ten sparkle frames at rest and ten highlighted, all over
// the one band of ten sparkle outlines that the mask holds.

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "pictures/GemArt.h"
#include "pictures/SpecialArt.h"

namespace assetgen {

namespace {

using specials::kBands;
using specials::kSparkleFrames;

void WriteSpecials(Output& output) {
  const Picture sheet = DrawSheet(
      2 * kSparkleFrames, kBands, gems::kCell, gems::kCell, [](cairo_t* cr, int frame, int band) {
        specials::DrawSpecialPiece(cr, band, frame % kSparkleFrames, frame >= kSparkleFrames);
      });
  // Rest and highlighted frames share the mask's sparkle outlines.
  const Picture rest = sheet.Crop(0, 0, kSparkleFrames * gems::kCell, sheet.Height());
  const Picture lit =
      sheet.Crop(kSparkleFrames * gems::kCell, 0, kSparkleFrames * gems::kCell, sheet.Height());
  const Picture mask = SharedMask(rest, kBands, "specials");
  if (!(SharedMask(lit, kBands, "highlighted specials") == mask)) {
    Fail("specials: the highlighted frames have other outlines than the frames at rest");
  }
  CheckMask(mask, 15, 15, true, "specials");
  output.Bmp("Images\\Bomb\\1.bmp", sheet);
  output.Bmp("Images\\Bomb\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("specials", &WriteSpecials);

}  // namespace

}  // namespace assetgen
