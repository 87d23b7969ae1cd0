// Decoding of the game's picture files into surfaces of the display's layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace plat {

// The biggest picture the game uses is the level grid's sheet of five 640 x 480 pages; a
// header that claims more is damage, and decoding it would take gigabytes.
constexpr int kLargestPictureSide = 2400;
constexpr long long kLargestPicturePixels = 640LL * 2400;

// A JPEG or BMP file as a surface of the given layout (16: 8-bit channels to 5-6-5 by
// dropping the low bits; 32: blue, green, red, top byte 0); empty when the file cannot be
// read or decoded, or its header claims a picture larger than any the game uses.
std::unique_ptr<Surface> DecodeImageFile(const std::string& path, int bitsPerPixel);

// The width and height a JPEG or BMP file's header claims; false when the header cannot be
// read.
bool ReadPictureSize(const std::string& path, int& width, int& height);

// A PNG picture with its transparency, as 0xAARRGGBB pixels row by row (the window's
// icon); false when the file cannot be read or decoded, or is larger than largestSide on a
// side.
bool DecodePngWithAlpha(const std::string& path, int largestSide, int& width, int& height,
                        std::vector<uint32_t>& argb);

// The path of the last picture that could not be decoded, "" when the last decoding
// succeeded; the failure report names it.
const std::string& LastUndecodedPicture();

}  // namespace plat
