/*
 * Builds a whole 24-bit BMP in memory, header fields first, then pixels fetched from the callback.
 */
#include "support/BmpFile.h"

namespace quellmar {

namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string MakeBmp(int width, int height, const std::function<uint32_t(int, int)>& colour) {
  // BMP rows fill whole groups of four bytes: width 3 needs 9 bytes and takes 12.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t dataSize = static_cast<uint32_t>(rowBytes * height);
  std::string out = "BM";
  PutLittleEndian(out, 54 + dataSize, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 54, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<uint32_t>(width), 4);
  // A positive height declares the rows bottom-up, so the pixel loop must run from the last row.
  PutLittleEndian(out, static_cast<uint32_t>(height), 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 24, 2);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, dataSize, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 0, 4);
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    // Low byte first turns 0xRRGGBB into the blue, green, red order BMP stores; bits above 24 are
    // dropped.
    for (int x = 0; x < width; ++x) PutLittleEndian(out, colour(x, y), 3);
    for (int pad = width * 3; pad < rowBytes; ++pad) out += '\0';
  }
  return out;
}

}  // namespace quellmar
