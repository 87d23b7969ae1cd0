/*
 * Reads picture dimensions from file headers without decoding pixels, so that a claimed size can
 * be checked with PictureSizeAllowed before memory is spent on it. ReadPictureSize picks the JPEG
 * or BMP parser by the first byte; PNG has its own entry point.
 */
#include "platform/PictureHeaders.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

// The bytes 01 E0 give 1 * 256 + 224 = 480.
int Read16BigEndian(const uint8_t* p) { return (p[0] << 8) | p[1]; }
int32_t Read32LittleEndian(const uint8_t* p) {
  // The bytes are widened to unsigned first, since shifting a high byte into the sign bit of an
  // int is not portable.
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// A JPEG's size is in its first start-of-frame segment (markers C0 ... CF other than the
// table markers C4, C8 and CC), found by walking the segments from the start.
bool JpegSize(std::FILE* file, int& width, int& height) {
  uint8_t header[2];
  if (std::fread(header, 1, 2, file) != 2 || header[0] != 0xFF || header[1] != 0xD8) return false;
  for (;;) {
    int c = std::getc(file);
    if (c == EOF) return false;
    if (c != 0xFF) return false;
    int marker;
    // A marker may be preceded by extra FF fill bytes, which are skipped.
    do {
      marker = std::getc(file);
    } while (marker == 0xFF);
    // At the end of the image or the start of scan data the walk stops: no frame segment came
    // before it.
    if (marker == EOF || marker == 0xD9 || marker == 0xDA) return false;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    uint8_t length[2];
    if (std::fread(length, 1, 2, file) != 2) return false;
    // The stored length counts its own two bytes, already read: 17 leaves 15 to read or skip.
    const int segment = Read16BigEndian(length) - 2;
    if (segment < 0) return false;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      uint8_t frame[5];
      if (segment < 5 || std::fread(frame, 1, 5, file) != 5) return false;
      // The frame starts with a precision byte, then height before width.
      height = Read16BigEndian(frame + 1);
      width = Read16BigEndian(frame + 3);
      return true;
    }
    if (std::fseek(file, segment, SEEK_CUR) != 0) return false;
  }
}

bool BmpSize(std::FILE* file, int& width, int& height) {
  uint8_t header[26];
  if (std::fread(header, 1, sizeof header, file) != sizeof header) return false;
  if (header[0] != 'B' || header[1] != 'M') return false;
  const int32_t w = Read32LittleEndian(header + 18);
  const int32_t h = Read32LittleEndian(header + 22);  // negative: stored top down
  // This value has no positive counterpart in 32 bits, so negating it below would overflow.
  if (h == INT32_MIN) return false;
  width = w;
  height = h < 0 ? -h : h;
  return true;
}

}  // namespace

bool ReadPictureSize(const std::string& path, int& width, int& height) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  int first = std::getc(file);
  // Both parsers check the signature from its first byte, so the byte just read must be given
  // back.
  std::rewind(file);
  bool known = first == 0xFF  ? JpegSize(file, width, height)
               : first == 'B' ? BmpSize(file, width, height)
                              : false;
  std::fclose(file);
  return known;
}

bool PictureSizeAllowed(int width, int height) {
  // The sides alone are not enough: 2400 x 2400 passes them but has 5,760,000 pixels against a
  // limit of 1,536,000, which 640 x 2400 exactly meets. The product is taken in long long.
  return width >= 1 && height >= 1 && width <= kLargestPictureSide &&
         height <= kLargestPictureSide &&
         static_cast<long long>(width) * height <= kLargestPicturePixels;
}

bool ReadPngSize(const std::string& path, int& width, int& height) {
  // The size is in the header chunk right after the signature.
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Eight signature bytes, four of chunk length, four of chunk type, then width at 16 and height
  // at 20, each four bytes big-endian.
  uint8_t header[24];
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const bool complete = std::fread(header, 1, sizeof header, file) == sizeof header;
  std::fclose(file);
  if (!complete || std::memcmp(header, kSignature, 8) != 0) return false;
  const auto side = [&](int at) {
    return (Read16BigEndian(header + at) << 16) | Read16BigEndian(header + at + 2);
  };
  width = side(16);
  height = side(20);
  return true;
}

}  // namespace plat
