// "Images\Diamond\RuneMove.bmp" and its mask "RuneMoveMask.bmp": the gems of the group under
// the pointer, a loop of 20 frames in which the symbol lights up, sparks circle it, the gem
// pulses and a shine crosses it.

#include <cmath>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "pictures/GemArt.h"

namespace assetgen {

namespace {

constexpr int kFrames = 20;
constexpr int kBands = 7;  // the seven gem colours

gems::GemLight HoverLight(int frame) {
  const double phase = 2.0 * M_PI * frame / kFrames;
  gems::GemLight light;
  light.brightness = 1.04 + 0.06 * std::sin(phase);
  light.runeGlow = 0.75 + 0.25 * std::sin(phase);
  light.runeTurn = phase;
  light.rim = 0.8;
  // The shine crosses during the first third of the loop and rests for the remainder.
  const int shineFrames = 7;
  light.shine = frame < shineFrames ? (frame + 0.5) / shineFrames : -1.0;
  return light;
}

void WriteRuneMove(Output& output) {
  const Picture sheet = DrawSheet(
      kFrames, kBands, gems::kCell, gems::kCell,
      [](cairo_t* cr, int frame, int band) { gems::DrawPiece(cr, band, HoverLight(frame)); });
  const Picture mask = SharedMask(sheet, kBands, "highlighted gems");
  CheckMask(mask, 15, 15, true, "highlighted gems");
  output.Bmp("Images\\Diamond\\RuneMove.bmp", sheet);
  output.Bmp("Images\\Diamond\\RuneMoveMask.bmp", mask);
}

const bool kRegistered = RegisterFamily("gems-highlighted", &WriteRuneMove);

}  // namespace

}  // namespace assetgen
