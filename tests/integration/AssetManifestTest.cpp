// The pictures the build writes into the game folder: every file the game loads exists and is
// at least as large as the game's drawing reads from it, the masks follow the blending
// conventions, and the colour-keyed border is transparent exactly over the board.

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "display/ImageTable.h"
#include "display/SheetSteps.h"
#include "screens/ButtonTable.h"
#include "tools/assetgen/pictures/GlyphTable.h"

namespace {

namespace fs = std::filesystem;

fs::path GamePath(const std::string& gamePath) {
  std::string relative = gamePath;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return fs::path(QUELLMAR_GAME_DIR) / relative;
}

struct Rgb {
  uint8_t r, g, b;
};

// A decoded 24-bit BMP, the only kind the game's pictures use.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

std::optional<Bitmap> ReadBmp(const std::string& gamePath) {
  std::ifstream file(GamePath(gamePath), std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  if (LittleEndian(bytes, 28, 2) != 24 || LittleEndian(bytes, 30, 4) != 0) return std::nullopt;
  Bitmap bitmap;
  bitmap.width = static_cast<int32_t>(LittleEndian(bytes, 18, 4));
  const auto rawHeight = static_cast<int32_t>(LittleEndian(bytes, 22, 4));
  const bool bottomUp = rawHeight > 0;
  bitmap.height = bottomUp ? rawHeight : -rawHeight;
  const size_t offset = LittleEndian(bytes, 10, 4);
  const size_t rowBytes = (static_cast<size_t>(bitmap.width) * 3 + 3) / 4 * 4;
  if (bitmap.width <= 0 || bytes.size() < offset + rowBytes * bitmap.height) return std::nullopt;
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const size_t row = offset + rowBytes * (bottomUp ? bitmap.height - 1 - y : y);
    for (int x = 0; x < bitmap.width; ++x) {
      const size_t at = row + 3 * static_cast<size_t>(x);
      bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x] =
          Rgb{bytes[at + 2], bytes[at + 1], bytes[at]};
    }
  }
  return bitmap;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

void EscapeOnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

struct Size {
  int width = 0;
  int height = 0;
};

// Decodes every row of an open JPEG into row (owned by the caller, as nothing local to this
// function may change between setjmp and a longjmp back into it), keeping the pixels in
// pixels when it is given.
bool DecodeOpenJpeg(FILE* file, std::vector<JSAMPLE>& row, Size& size,
                    std::vector<Rgb>* pixels = nullptr) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = EscapeOnJpegError;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  row.resize(static_cast<size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    if (pixels != nullptr) {
      for (size_t x = 0; x < info.output_width; ++x) {
        pixels->push_back(Rgb{row[3 * x], row[3 * x + 1], row[3 * x + 2]});
      }
    }
  }
  size = Size{static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// The size of a JPEG that decodes completely, or nothing.
std::optional<Size> DecodeJpeg(const std::string& gamePath) {
  FILE* file = std::fopen(GamePath(gamePath).c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<JSAMPLE> row;
  Size size;
  const bool decoded = DecodeOpenJpeg(file, row, size);
  std::fclose(file);
  if (!decoded) return std::nullopt;
  return size;
}

// A whole decoded JPEG, row by row like a BMP.
std::optional<Bitmap> ReadJpeg(const std::string& gamePath) {
  FILE* file = std::fopen(GamePath(gamePath).c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<JSAMPLE> row;
  Size size;
  Bitmap bitmap;
  const bool decoded = DecodeOpenJpeg(file, row, size, &bitmap.pixels);
  std::fclose(file);
  if (!decoded) return std::nullopt;
  bitmap.width = size.width;
  bitmap.height = size.height;
  return bitmap;
}

std::optional<Size> PictureSize(const std::string& gamePath) {
  if (gamePath.ends_with(".bmp")) {
    const std::optional<Bitmap> bitmap = ReadBmp(gamePath);
    if (!bitmap) return std::nullopt;
    return Size{bitmap->width, bitmap->height};
  }
  return DecodeJpeg(gamePath);
}

// The raw value a colour takes in the game's 16-bit layout.
uint16_t As565(Rgb c) {
  return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}

// How much of each picture the game's drawing reads. The button table and the sheet steps
// say it for their pictures; the rest, drawn with source rectangles written in the drawing
// code (the screens, the dialogs and boxes, the badges, the tall help and level-grid
// pictures to their farthest rows), are listed here.
struct MinimumSize {
  int id;
  int width;
  int height;
};

constexpr MinimumSize kDrawnSizes[] = {
    {quellmar::MenuBackgroundImage, 640, 480},
    {quellmar::CreditsBackgroundImage, 640, 480},
    {quellmar::HelpTextImage, 519, 1996},
    {quellmar::HelpBackgroundImage, 640, 480},
    {quellmar::WindowModeLabelImage, 138, 64},
    {quellmar::NewGameWarningImage, 300, 200},
    {quellmar::RemovePlayerWarningImage, 300, 200},
    {quellmar::QuitWarningImage, 300, 200},
    {quellmar::ChoosePlayerBackgroundImage, 640, 480},
    {quellmar::OptionsBackgroundImage, 640, 480},
    {quellmar::WindowModeLitImage, 138, 64},
    {quellmar::WindowModePressedImage, 138, 64},
    {quellmar::TopScoresBackgroundImage, 640, 480},
    {quellmar::ResultsLineImage, 392, 23},
    {quellmar::PauseAnimationImage, 1799, 99},
    {quellmar::LevelUpPictureImage, 300, 200},
    {quellmar::GameOverPictureImage, 300, 200},
    {quellmar::GameOverBackgroundImage, 640, 480},
    {quellmar::GameCompleteBackgroundImage, 640, 480},
    {quellmar::ChooseLevelBackgroundImage, 640, 2400},
    {quellmar::NoMovesPictureImage, 300, 200},
    {quellmar::GameCompletePictureImage, 300, 200},
    {quellmar::BadgeImage(1), 156, 67},
    {quellmar::BadgeImage(2), 156, 67},
    {quellmar::BadgeImage(3), 156, 67},
    {quellmar::BadgeImage(4), 156, 67},
    {quellmar::BadgeImage(5), 156, 67},
    {quellmar::BadgeImage(6), 156, 67},
    {quellmar::BadgeImage(7), 156, 67},
    {quellmar::BadgeImage(8), 156, 67},
    {quellmar::BadgeImage(9), 156, 67},
    {quellmar::BadgeImage(10), 156, 67},
    {quellmar::RankAnnouncementImage(1), 300, 200},
    {quellmar::RankAnnouncementImage(2), 300, 200},
    {quellmar::RankAnnouncementImage(3), 300, 200},
    {quellmar::RankAnnouncementImage(4), 300, 200},
    {quellmar::RankAnnouncementImage(5), 300, 200},
    {quellmar::RankAnnouncementImage(6), 300, 200},
    {quellmar::RankAnnouncementImage(7), 300, 200},
    {quellmar::RankAnnouncementImage(8), 300, 200},
    {quellmar::RankAnnouncementImage(9), 300, 200},
    {quellmar::RankAnnouncementImage(10), 300, 200},
    {quellmar::RankOkLitImage, 64, 41},
    {quellmar::RankOkPressedImage, 64, 41},
    {quellmar::PlayerHighlightImage, 183, 26},
    {quellmar::NewPlayerWarningImage, 300, 400},  // the name entry over the full list's question
    {quellmar::YesGreyedImage, 61, 46},
    {quellmar::ScoreRankImage(1), 55, 23},
    {quellmar::ScoreRankImage(2), 55, 23},
    {quellmar::ScoreRankImage(3), 55, 23},
    {quellmar::ScoreRankImage(4), 55, 23},
    {quellmar::ScoreRankImage(5), 55, 23},
    {quellmar::ScoreRankImage(6), 55, 23},
    {quellmar::ScoreRankImage(7), 55, 23},
    {quellmar::ScoreRankImage(8), 55, 23},
    {quellmar::ScoreRankImage(9), 55, 23},
    {quellmar::ScoreRankImage(10), 55, 23},
    {quellmar::ScoreRankImage(11), 55, 23},
    {quellmar::StrategyLabelImage, 164, 30},
    {quellmar::PuzzleLabelImage, 164, 30},
    {quellmar::PauseBackgroundImage, 420, 420},
    {quellmar::ActionTabImage, 163, 30},
    {quellmar::StrategyTabImage, 163, 30},
    {quellmar::PuzzleTabImage, 163, 30},
};

std::vector<MinimumSize> MinimumSizes() {
  std::vector<MinimumSize> sizes(std::begin(kDrawnSizes), std::end(kDrawnSizes));
  for (const quellmar::ButtonRect& button : quellmar::kButtonTable) {
    sizes.push_back({button.litImage, button.width, button.height});
    sizes.push_back({button.pressedImage, button.width, button.height});
  }
  for (const quellmar::SheetStep& step : quellmar::kSheetSteps) {
    sizes.push_back({step.colourId, step.width, step.height});
    if (step.maskId != quellmar::kNoMask) {
      sizes.push_back({step.maskId, step.maskWidth, step.maskHeight});
    }
  }
  return sizes;
}

TEST(AssetManifestTest, EveryLoadedImageExistsAtTheSizeTheGameReads) {
  bool listed[quellmar::kImageCount] = {};
  const std::vector<MinimumSize> minimumSizes = MinimumSizes();
  for (const MinimumSize& minimum : minimumSizes) listed[minimum.id] = true;
  for (int id = 0; id < quellmar::kImageCount; ++id) {
    EXPECT_EQ(listed[id], !quellmar::IsUnusedImage(id)) << "size table and ImageId " << id;
  }
  std::string missing;
  for (const MinimumSize& minimum : minimumSizes) {
    const std::string path = quellmar::kImageTable[minimum.id];
    // The game's loader picks the decoder by the lists, not by the name.
    EXPECT_EQ(path.ends_with(".bmp"), quellmar::IsBmpImage(minimum.id)) << path;
    const std::optional<Size> size = PictureSize(path);
    if (!size) {
      missing += "\n  " + path;
      continue;
    }
    EXPECT_GE(size->width, minimum.width) << path;
    EXPECT_GE(size->height, minimum.height) << path;
  }
  EXPECT_TRUE(missing.empty()) << "missing or unreadable:" << missing;
}

TEST(AssetManifestTest, StartPictureAndTwelveNumberedBackgroundsExist) {
  const std::optional<Size> start = DecodeJpeg("Images\\Start\\1.jpg");
  ASSERT_TRUE(start) << "Images\\Start\\1.jpg";
  EXPECT_GE(start->width, 640);
  EXPECT_GE(start->height, 480);
  // The game counts the backgrounds from 1 up to the first missing number.
  for (int n = 1; n <= 12; ++n) {
    const std::string path = "Images\\Backgrounds\\" + std::to_string(n) + ".jpg";
    const std::optional<Size> size = DecodeJpeg(path);
    ASSERT_TRUE(size) << path;
    EXPECT_GE(size->width, 420) << path;
    EXPECT_GE(size->height, 420) << path;
  }
}

// Each blended sheet's mask: grey only, so that the 16-bit low byte and the 32-bit blue
// channel agree; black at the blank pixel; pure white at the reference pixel.
struct MaskRule {
  const char* mask;
  bool hasBlank;
  int referenceX;
  int referenceY;
};

// The masks by their ids in the game's image table.
const MaskRule kMasks[] = {
    {quellmar::kImageTable[quellmar::GemMaskImage], true, 15, 15},         // the gems
    {quellmar::kImageTable[quellmar::RuneMaskImage], true, 15, 15},        // the hover frames
    {quellmar::kImageTable[quellmar::BombMaskImage], true, 15, 15},        // the special pieces
    {quellmar::kImageTable[quellmar::BoomMaskImage], false, 15, 15},       // the explosion
    {quellmar::kImageTable[quellmar::HintBubbleMaskImage], true, 60, 20},  // the hint bubbles
    {quellmar::kImageTable[quellmar::ClearBonusMaskImage], true, 13, 16},  // the bomb marker
    {quellmar::kImageTable[quellmar::FontMaskImage], true, assetgen::font::kReferenceX,  // the font
     assetgen::font::kReferenceY},
    {quellmar::kImageTable[quellmar::DigitMaskImage], true, 5, 5},  // the bonus digits
    // The credits take the gem sheet's reference; only their blank pixel is their own.
    {quellmar::kImageTable[quellmar::CreditsMaskImage], true, -1, -1},
};

TEST(AssetManifestTest, MasksAreGreyWithBlackBlankAndWhiteReference) {
  for (const MaskRule& rule : kMasks) {
    SCOPED_TRACE(rule.mask);
    const std::optional<Bitmap> mask = ReadBmp(rule.mask);
    ASSERT_TRUE(mask);
    int coloured = 0;
    for (const Rgb& p : mask->pixels) coloured += p.r != p.g || p.g != p.b;
    EXPECT_EQ(coloured, 0) << "pixels that are not grey";
    if (rule.hasBlank) {
      const Rgb blank = mask->At(1, 1);
      EXPECT_EQ(As565(blank), 0) << "blank pixel (1, 1)";
      EXPECT_EQ(blank.b, 0) << "blank pixel (1, 1)";
    }
    if (rule.referenceX >= 0) {
      const Rgb reference = mask->At(rule.referenceX, rule.referenceY);
      EXPECT_EQ(As565(reference), 0xFFFF) << "reference pixel";
      EXPECT_EQ(reference.b, 255) << "reference pixel";
    }
  }
}

TEST(AssetManifestTest, BorderIsTransparentExactlyOverTheBoardInBothLayouts) {
  const std::optional<Bitmap> border = ReadBmp("Images\\Border\\Border.bmp");
  ASSERT_TRUE(border);
  ASSERT_EQ(border->width, 640);
  ASSERT_EQ(border->height, 480);
  int holes32 = 0;
  int holes16 = 0;
  int covered = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Rgb p = border->At(x, y);
      const bool board = x >= 190 && x <= 609 && y >= 30 && y <= 449;
      const bool key32 = p.r == 0 && p.g == 0 && p.b == 0;
      if (board) {
        covered += !key32;
      } else {
        holes32 += key32;
        holes16 += As565(p) == 0;
      }
    }
  }
  EXPECT_EQ(covered, 0) << "board pixels that would hide the board";
  EXPECT_EQ(holes32, 0) << "frame pixels that show through in 32-bit colour";
  EXPECT_EQ(holes16, 0) << "frame pixels that show through in 16-bit colour";
}

TEST(AssetManifestTest, PauseFramesHoldNoColourKeyPixel) {
  const std::optional<Bitmap> frames = ReadBmp("Images\\Pause\\1.bmp");
  ASSERT_TRUE(frames);
  int holes = 0;
  for (const Rgb& p : frames->pixels) holes += As565(p) == 0;
  EXPECT_EQ(holes, 0);
}

// The game copies each glyph from exactly its columns (digits one column more), so ink
// anywhere else in a glyph row is cut off or shows beside a neighbour.
TEST(AssetManifestTest, FontInkStaysInsideEachGlyphsColumns) {
  namespace font = assetgen::font;
  const std::optional<Bitmap> mask = ReadBmp("Images\\Letters\\2.bmp");
  ASSERT_TRUE(mask);
  ASSERT_GE(mask->width, font::kSheetWidth);
  ASSERT_GE(mask->height, font::kSheetHeight);
  for (int row = 0; row < font::kGlyphCount / font::kGlyphsPerRow; ++row) {
    bool inside[font::kSheetWidth] = {};
    for (int i = 0; i < font::kGlyphsPerRow; ++i) {
      const font::GlyphColumns& glyph = font::kGlyphTable[row * font::kGlyphsPerRow + i];
      for (int x = glyph.x; x < glyph.x + glyph.width; ++x) inside[x] = true;
    }
    for (int x = 0; x < font::kSheetWidth; ++x) {
      if (inside[x]) continue;
      for (int y = row * font::kRowHeight; y < (row + 1) * font::kRowHeight; ++y) {
        ASSERT_EQ(mask->At(x, y).b, 0) << "ink outside the glyphs at (" << x << ", " << y << ")";
      }
    }
  }
  // Every code but the space has ink of its own.
  for (int code = font::kFirstCode + 1; code <= font::kLastCode; ++code) {
    const font::GlyphColumns& glyph = font::Glyph(code);
    int ink = 0;
    for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
      for (int y = font::GlyphTop(code); y < font::GlyphTop(code) + font::kRowHeight; ++y) {
        ink += mask->At(x, y).b > 128;
      }
    }
    EXPECT_GT(ink, 0) << "no glyph for code " << code;
  }
}

// The top shade's mask value is the weight itself: small at row 30 (strong shade), growing
// row by row to leave the board untouched at row 59.
TEST(AssetManifestTest, TopShadeFadesFromShadeToNone) {
  const std::optional<Bitmap> mask = ReadBmp("Images\\Screen\\2.bmp");
  ASSERT_TRUE(mask);
  ASSERT_GE(mask->height, 60);
  EXPECT_LT(mask->At(0, 30).b, 128);
  EXPECT_GE(mask->At(0, 59).b, 248);
  for (int y = 31; y < 60; ++y) EXPECT_GE(mask->At(0, y).b, mask->At(0, y - 1).b) << "row " << y;
}

// Where the game puts each hint bubble: its rows in the sheet and its left edge at base +
// step x column for every column it can point at. Whatever is drawn must stay on the board.
struct HintPlacement {
  const char* name;
  int firstRow, lastRow;
  int base, step;
  int firstColumn, lastColumn;
};

constexpr HintPlacement kHintPlacements[] = {
    {"idle hint", 0, 39, 195, 30, 0, 8},
    {"column warning", 40, 135, 96, 30, 2, 11},
    {"first-move hint", 140, 210, 193, 30, 1, 11},
};

TEST(AssetManifestTest, HintBubblesStayOnTheBoardAtEveryColumnTheyPointAt) {
  const std::optional<Bitmap> mask = ReadBmp("Images\\Hints\\2.bmp");
  ASSERT_TRUE(mask);
  ASSERT_GE(mask->height, 211);
  for (const HintPlacement& hint : kHintPlacements) {
    SCOPED_TRACE(hint.name);
    int left = mask->width;
    int right = -1;
    for (int y = hint.firstRow; y <= hint.lastRow; ++y) {
      for (int x = 0; x < mask->width; ++x) {
        const Rgb p = mask->At(x, y);
        if (p.r == 0 && p.g == 0 && p.b == 0) continue;  // the blank, left out by the game
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_GE(right, 0) << "the bubble is empty";
    EXPECT_GE(hint.base + hint.step * hint.firstColumn + left, 190) << "leaves the board's left";
    EXPECT_LE(hint.base + hint.step * hint.lastColumn + right, 609) << "leaves the board's right";
  }
}

// The loading bar is copied from the start picture: full screen repeats its 2 x 12 pixels at
// (220, 424), a window stretches the first of them. Those must give a bar (one colour per
// row), and nothing else on the loading screen may look like that bar.
TEST(AssetManifestTest, LoadingScreenShowsOnlyTheTroughAndTheGrowingBar) {
  const std::optional<Bitmap> start = ReadJpeg("Images\\Start\\1.jpg");
  ASSERT_TRUE(start);
  ASSERT_GE(start->height, 480);
  auto near = [](Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  };
  for (int y = 424; y < 436; ++y) {
    EXPECT_TRUE(near(start->At(220, y), start->At(221, y), 2)) << "the bar is striped at row " << y;
  }
  EXPECT_GT(start->At(220, 424).r, 150) << "a window's bar is too dark to see";
  int barColumns = 0;
  for (int x = 0; x < start->width; ++x) {
    bool same = true;
    for (int y = 424; y < 436 && same; ++y) same = near(start->At(x, y), start->At(220, y), 12);
    barColumns += same;
  }
  EXPECT_LE(barColumns, 16) << "a second bar shows above the trough";
}

// The end and rank panels are copied whole over the board, without a colour key: their frame
// must reach the picture's corners, or the corners show a ground of their own.
TEST(AssetManifestTest, EndPanelsAreFramedToTheirCorners) {
  constexpr int kPanels[] = {37, 38, 57, 67, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87};
  for (const int id : kPanels) {
    SCOPED_TRACE(quellmar::kImageTable[id]);
    const std::optional<Bitmap> panel = ReadJpeg(quellmar::kImageTable[id]);
    ASSERT_TRUE(panel);
    ASSERT_GE(panel->width, 300);
    ASSERT_GE(panel->height, 200);
    // The gold rim runs three pixels inside each edge, through every corner.
    for (const int x : {3, 150, 296}) {
      for (const int y : {3, 100, 196}) {
        if (x == 150 && y == 100) continue;
        const Rgb p = panel->At(x, y);
        EXPECT_GT(p.r + p.g, 150) << "no rim at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
