// "Images\Screen\1.bmp" and its mask "2.bmp": the shade over the board's first row, where the
// next row creeps in. The game uses rows 30 to 59 and takes the mask value as the blend weight
// itself (0 shows the shade colour, 255 leaves the board as it is).

#include <cmath>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Style.h"

namespace assetgen {

namespace {

constexpr int kHeight = 60;
constexpr int kRampTop = 30;
constexpr double kStrongest = 0.72;  // share of shade colour in the top row of the ramp

void WriteTopShade(Output& output) {
  const Colour shade = style::kNight;
  const Rgba8 colour{static_cast<uint8_t>(std::lround(shade.r * 255)),
                     static_cast<uint8_t>(std::lround(shade.g * 255)),
                     static_cast<uint8_t>(std::lround(shade.b * 255)), 255};
  Picture picture(1, kHeight);
  Picture mask(1, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    picture.Set(0, y, colour);
    // Eased from the strongest shade to none; rows above the ramp repeat its first row.
    const double t = y < kRampTop ? 0.0 : (y - kRampTop) / double(kHeight - 1 - kRampTop);
    const double strength = kStrongest * (1.0 - t) * (1.0 - t);
    const auto weight = static_cast<uint8_t>(std::lround(255.0 * (1.0 - strength)));
    mask.Set(0, y, Rgba8{weight, weight, weight, 255});
  }
  output.Bmp("Images\\Screen\\1.bmp", picture);
  output.Bmp("Images\\Screen\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("top-shade", &WriteTopShade);

}  // namespace

}  // namespace assetgen
