// The font as the build writes it: the capitals and digits of names and numbers fill their
// glyph columns (the game leaves only a two-pixel gap between glyphs, so narrower ink reads as
// letter-spaced) and sit centred in the text fields, whose middle lies 10.5 to 12 rows below
// the top the game draws the text at (side-panel slots, score bars, list rows, name wells).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "blend/GlyphTable.h"
#include "display/ImageTable.h"
#include "platform/Files.h"
#include "platform/sdl/PictureDecoding.h"

namespace {

namespace font = quellmar::font;

constexpr int kFontMaskImage = 24;
// Capitals without a tail below the baseline, and the digits.
constexpr std::string_view kUprightGlyphs = "ABCDEFGHIKLMNOPRSTUVWXYZ0123456789";
constexpr double kFieldMiddleFirst = 10.0;
constexpr double kFieldMiddleLast = 12.0;

class FontGlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const plat::FileSystem files(QUELLMAR_GAME_DIR);
    mask_ = plat::DecodeImageFile(files.Resolve(quellmar::kImageTable[kFontMaskImage]), 32);
    ASSERT_NE(mask_, nullptr);
    ASSERT_GE(mask_->Width(), font::kSheetWidth);
    ASSERT_GE(mask_->Height(), font::kSheetHeight);
  }

  bool Inked(int x, int y) const { return (mask_->Pixel(x, y) & 0xFF) > 128; }

  std::unique_ptr<plat::Surface> mask_;
};

TEST_F(FontGlyphsTest, CapitalsAndDigitsFillTheirColumns) {
  for (const char c : kUprightGlyphs) {
    const font::GlyphColumns& glyph = font::Glyph(c);
    const int top = font::GlyphTop(c);
    int inkedColumns = 0;
    for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
      bool inked = false;
      for (int y = top; y < top + font::kRowHeight; ++y) inked = inked || Inked(x, y);
      inkedColumns += inked;
    }
    EXPECT_GE(inkedColumns, glyph.width - 1) << "'" << c << "' of " << glyph.width << " columns";
  }
}

TEST_F(FontGlyphsTest, CapitalsAndDigitsSitInTheMiddleOfTheTextFields) {
  for (const char c : kUprightGlyphs) {
    const font::GlyphColumns& glyph = font::Glyph(c);
    const int top = font::GlyphTop(c);
    int first = font::kRowHeight;
    int last = -1;
    for (int y = 0; y < font::kRowHeight; ++y) {
      for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
        if (!Inked(x, top + y)) continue;
        first = std::min(first, y);
        last = std::max(last, y);
      }
    }
    ASSERT_GE(last, first) << "'" << c << "' has no ink";
    const double middle = (first + last) / 2.0;
    EXPECT_GE(middle, kFieldMiddleFirst) << "'" << c << "' rows " << first << " to " << last;
    EXPECT_LE(middle, kFieldMiddleLast) << "'" << c << "' rows " << first << " to " << last;
  }
}

}  // namespace
