// The gems as the build writes them must tell apart without colour: each colour at rest has its
// own brightness, well apart from every other, and each gem's symbol stands out from its body.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "blend/Sheets.h"
#include "display/ImageTable.h"
#include "platform/Files.h"
#include "platform/sdl/PictureDecoding.h"

namespace {

constexpr int kGemImage = 17;      // colour sheet: one band of 30 rows for each cell value
constexpr int kGemMaskImage = 18;  // the opacity of frame 0 and the burst frames
constexpr int kGemColours = quellmar::kStone;  // cell values 0 to 6 are the gem colours

// The least brightness step between two colours, out of 255 in the greyscale picture.
constexpr double kLeastStep = 20.0;
// The least spread of brightness across the middle of a gem, where its symbol lies: between
// the darker and the lighter sixth of the pixels there.
constexpr double kLeastSymbolContrast = 100.0;

std::unique_ptr<plat::Surface> LoadGamePicture(int imageId) {
  const plat::FileSystem files(QUELLMAR_GAME_DIR);
  return plat::DecodeImageFile(files.Resolve(quellmar::kImageTable[imageId]), 32);
}

// Brightness 0 to 255 of a 32-bit pixel as a greyscale conversion gives it.
double Brightness(uint32_t pixel) {
  const double r = (pixel >> 16) & 0xFF;
  const double g = (pixel >> 8) & 0xFF;
  const double b = pixel & 0xFF;
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

class GemContrastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gems_ = LoadGamePicture(kGemImage);
    mask_ = LoadGamePicture(kGemMaskImage);
    ASSERT_NE(gems_, nullptr);
    ASSERT_NE(mask_, nullptr);
    ASSERT_GE(gems_->Height(), kGemColours * quellmar::kSpriteSize);
  }

  // The mean brightness of the gem of one colour at rest, weighted by its opacity.
  double MeanBrightness(int colour) const {
    double sum = 0.0;
    double weight = 0.0;
    for (int y = 0; y < quellmar::kSpriteSize; ++y) {
      for (int x = 0; x < quellmar::kSpriteSize; ++x) {
        const double alpha = mask_->Pixel(x, y) & 0xFF;
        sum += alpha * Brightness(gems_->Pixel(x, colour * quellmar::kSpriteSize + y));
        weight += alpha;
      }
    }
    return sum / weight;
  }

  std::unique_ptr<plat::Surface> gems_;
  std::unique_ptr<plat::Surface> mask_;
};

TEST_F(GemContrastTest, EveryTwoColoursDifferClearlyInBrightness) {
  for (int a = 0; a < kGemColours; ++a) {
    for (int b = a + 1; b < kGemColours; ++b) {
      const double step = std::abs(MeanBrightness(a) - MeanBrightness(b));
      EXPECT_GE(step, kLeastStep) << "colours " << a << " and " << b << ": " << MeanBrightness(a)
                                  << " and " << MeanBrightness(b);
    }
  }
}

TEST_F(GemContrastTest, EachSymbolStandsOutFromItsGem) {
  // The symbol fills most of the gem's middle square; its light and dark sides must lie far
  // apart in brightness, whatever the gem's colour.
  constexpr int kFirst = 9;
  constexpr int kEnd = 22;
  for (int colour = 0; colour < kGemColours; ++colour) {
    std::vector<double> levels;
    for (int y = kFirst; y < kEnd; ++y) {
      for (int x = kFirst; x < kEnd; ++x) {
        levels.push_back(Brightness(gems_->Pixel(x, colour * quellmar::kSpriteSize + y)));
      }
    }
    std::sort(levels.begin(), levels.end());
    const double dark = levels[levels.size() / 6];
    const double light = levels[levels.size() * 5 / 6];
    EXPECT_GE(light - dark, kLeastSymbolContrast) << "colour " << colour;
  }
}

}  // namespace
