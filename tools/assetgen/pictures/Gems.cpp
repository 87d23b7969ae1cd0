// "Images\Diamond\1.bmp" and its mask "2.bmp": the gems of the seven colours and the stone,
// at rest and bursting as they are removed.

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "pictures/GemArt.h"

namespace assetgen {

namespace {

constexpr int kFrames = 7;   // 0 at rest, 1 unused, 2 to 6 the removal burst
constexpr int kBands = 8;    // colours 0 to 6 and the stone
constexpr int kFirstBurstFrame = 2;

void WriteGems(Output& output) {
  const Picture sheet =
      DrawSheet(kFrames, kBands, gems::kCell, gems::kCell, [](cairo_t* cr, int frame, int band) {
        if (frame < kFirstBurstFrame) gems::DrawPiece(cr, band);
        else gems::DrawBurst(cr, band, frame - kFirstBurstFrame);
      });
  const Picture mask = SharedMask(sheet, kBands, "gems");
  CheckMask(mask, 15, 15, true, "gems");
  output.Bmp("Images\\Diamond\\1.bmp", sheet);
  output.Bmp("Images\\Diamond\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("gems", &WriteGems);

}  // namespace

}  // namespace assetgen
