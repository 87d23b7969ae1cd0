// Decoding of the game's picture files into surfaces of the display's layout.
#pragma once

#include <memory>
#include <string>

#include "platform/Surface.h"

namespace plat {

// A JPEG or BMP file as a surface of the given layout (16: 8-bit channels to 5-6-5 by
// dropping the low bits; 32: blue, green, red, top byte 0); empty when the file cannot be
// read or decoded.
std::unique_ptr<Surface> DecodeImageFile(const std::string& path, int bitsPerPixel);

}  // namespace plat
