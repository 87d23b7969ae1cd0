#include "support/FixturePictures.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/GameState.h"
#include "display/ImageTable.h"
#include "display/SheetSteps.h"
#include "screens/ButtonTable.h"
#include "support/BmpFile.h"

namespace quellmar {

namespace {

struct PictureSize {
  int width, height;
};

// The masks of the blended sheets, as the loading reads them: grey levels, read as weights.
bool IsMask(int number) {
  for (const SheetStep& step : kSheetSteps) {
    if (step.maskId == number) return true;
  }
  return false;
}

// Buttons take the size of their looks in the button table; the pictures the game scrolls
// through are taller or wider than the frame; everything else covers the frame.
PictureSize SizeOf(int number) {
  for (const ButtonRect& b : kButtonTable) {
    if (b.litImage == number || b.pressedImage == number) return {b.width, b.height};
  }
  switch (number) {
    case 14: return {519, 2000};                  // the help text
    case 33: return {1800, 99};                   // the eight pause frames side by side
    case 50: return {640, 2400};                  // the level grid's pages
    case kStartPictureNumber: return {640, 540};  // with the strip shown below it
    default: break;
  }
  if (number > kStartPictureNumber) return {420, 420};
  return {kFrameWidth, kFrameHeight};
}

// The number, scrambled so that neighbouring numbers look different, sets the top bits of
// each channel, and each 480-row page of a tall picture shifts it; the position sets the low
// bits that the 16-bit layout still keeps, so both layouts decode the same colours.
uint32_t PatternColour(int number, int x, int y) {
  const uint32_t v = static_cast<uint32_t>((number + 11 * (y / 480)) * 37) & 127;
  const uint32_t red = (v & 3) << 3 | static_cast<uint32_t>(x / 4 & 7);
  const uint32_t green = (v >> 2 & 7) << 3 | static_cast<uint32_t>(y / 4 & 7);
  const uint32_t blue = (v >> 5 & 3) << 3 | static_cast<uint32_t>((x / 32 + y / 32) & 7);
  const uint32_t rgb = red << 19 | green << 10 | blue << 3;
  return rgb != 0 ? rgb : 0x080000;  // never the key colour
}

uint32_t PictureColour(int number, int x, int y) {
  if (IsMask(number)) {
    if (x % 6 == 1 && y % 6 == 1) return 0;  // the blank value sits at (1, 1)
    constexpr uint32_t kLevels[4] = {255, 192, 128, 64};
    const uint32_t grey = kLevels[(x / 6 + y / 6 + number) % 4];
    return grey << 16 | grey << 8 | grey;
  }
  if (number == 9) {
    // The frame around the board: transparent exactly over the board.
    const bool board = x >= 190 && x < 610 && y >= 30 && y < 450;
    return board ? 0 : PatternColour(number, x, y);
  }
  // Colour-keyed pictures get black holes, so a keyed copy differs from an opaque one.
  const bool keyed = number < kImageCount && IsBmpImage(number) && number != 33;
  if (keyed && (x / 8 + y / 8) % 5 == 0) return 0;
  return PatternColour(number, x, y);
}

void WritePicture(const std::string& root, const std::string& gamePath, int number) {
  std::string relative = gamePath;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  const std::filesystem::path path = std::filesystem::path(root) / relative;
  std::filesystem::create_directories(path.parent_path());
  const PictureSize size = SizeOf(number);
  std::ofstream(path, std::ios::binary) << MakeBmp(
      size.width, size.height, [number](int x, int y) { return PictureColour(number, x, y); });
}

}  // namespace

void WriteFixturePictures(const std::string& root, int backgroundCount) {
  for (int id = 0; id < kImageCount; ++id) {
    if (!IsUnusedImage(id)) WritePicture(root, kImageTable[id], id);
  }
  WritePicture(root, "Images\\Start\\1.jpg", kStartPictureNumber);
  for (int n = 1; n <= backgroundCount; ++n) {
    WritePicture(root, "Images\\Backgrounds\\" + std::to_string(n) + ".jpg",
                 BackgroundPictureNumber(n));
  }
}

}  // namespace quellmar
