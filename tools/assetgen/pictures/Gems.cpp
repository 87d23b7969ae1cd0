// "Images\Diamond\1.bmp" and its mask "2.bmp": the gems of the seven colours and the stone,
// at rest and bursting as they are removed.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "core/Style.h"
#include "pictures/GemArt.h"

namespace assetgen {

namespace {

constexpr int kFrames = 7;  // 0 at rest, 1 unused, 2 to 6 the removal burst
constexpr int kBands = 8;   // colours 0 to 6 and the stone
constexpr int kFirstBurstFrame = 2;
// The least difference of mean brightness (0 to 255, in the greyscale picture) between any
// two gem colours at rest, so that the colours tell apart without seeing colour.
constexpr double kLeastBrightnessStep = 20.0;

// The mean brightness of the piece of one band at rest, weighted by its opacity.
double MeanBrightness(const Picture& sheet, int band) {
  double sum = 0.0;
  double weight = 0.0;
  for (int y = 0; y < gems::kCell; ++y) {
    for (int x = 0; x < gems::kCell; ++x) {
      const Rgba8 pixel = sheet.At(x, band * gems::kCell + y);
      sum += pixel.a * Luma(pixel);
      weight += pixel.a;
    }
  }
  return sum / weight;
}

// Ends the program when two gem colours lie closer in brightness than the least step.
void CheckBrightnessSteps(const Picture& sheet) {
  std::array<std::pair<double, int>, style::kGemColourCount> levels;
  for (int colour = 0; colour < style::kGemColourCount; ++colour) {
    levels[colour] = {MeanBrightness(sheet, colour), colour};
  }
  std::sort(levels.begin(), levels.end());
  for (size_t i = 1; i < levels.size(); ++i) {
    if (levels[i].first - levels[i - 1].first >= kLeastBrightnessStep) continue;
    char message[160];
    std::snprintf(message, sizeof message,
                  "gems: colours %d and %d differ by %.1f in brightness (%.1f and %.1f), less "
                  "than %.0f",
                  levels[i - 1].second, levels[i].second, levels[i].first - levels[i - 1].first,
                  levels[i - 1].first, levels[i].first, kLeastBrightnessStep);
    Fail(message);
  }
}

void WriteGems(Output& output) {
  const Picture sheet =
      DrawSheet(kFrames, kBands, gems::kCell, gems::kCell, [](cairo_t* cr, int frame, int band) {
        if (frame < kFirstBurstFrame)
          gems::DrawPiece(cr, band);
        else
          gems::DrawBurst(cr, band, frame - kFirstBurstFrame);
      });
  const Picture mask = SharedMask(sheet, kBands, "gems");
  CheckMask(mask, 15, 15, true, "gems");
  CheckBrightnessSteps(sheet);
  output.Bmp("Images\\Diamond\\1.bmp", sheet);
  output.Bmp("Images\\Diamond\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("gems", &WriteGems);

}  // namespace

}  // namespace assetgen
