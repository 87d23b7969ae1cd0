// Decoding of the game's picture files with SDL_image. Both platforms decode with it, the
// headless one too, so that the tests see the pictures as the player does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace plat {

// A JPEG or BMP file as a surface of the given layout (16: 8-bit channels to 5-6-5 by
// dropping the low bits; 32: blue, green, red, top byte 0); empty when the file cannot be
// read or decoded, or its header claims a picture larger than any the game uses.
std::unique_ptr<Surface> DecodeImageFile(const std::string& path, int bitsPerPixel);

// A PNG picture with its transparency, as 0xAARRGGBB pixels row by row (the window's
// icon); false when the file cannot be read or decoded, or is larger than largestSide on a
// side.
bool DecodePngWithAlpha(const std::string& path, int largestSide, int& width, int& height,
                        std::vector<uint32_t>& argb);

// A platform's decoding of the game's pictures, which keeps the path of the last picture
// that could not be decoded ("" when the last decoding succeeded) for the failure report.
class PictureDecoder {
 public:
  std::unique_ptr<Surface> Decode(const std::string& path, int bitsPerPixel);
  const std::string& LastUndecoded() const { return lastUndecoded_; }

 private:
  std::string lastUndecoded_;
};

}  // namespace plat
