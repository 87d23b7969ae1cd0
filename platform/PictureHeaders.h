// What the game knows of its picture files before decoding them: the largest picture it
// uses and the sizes the files' headers claim. The decoding itself is the platform's
// (Platform::LoadJpeg and LoadBmp).
#pragma once

#include <string>

namespace plat {

// The biggest picture the game uses is the level grid's sheet of five 640 x 480 pages; a
// header that claims more is damage, and decoding it would take gigabytes.
constexpr int kLargestPictureSide = 2400;
constexpr long long kLargestPicturePixels = 640LL * 2400;

// Whether a picture of this size is one the game could use.
bool PictureSizeAllowed(int width, int height);

// The width and height a JPEG or BMP file's header claims; false when the header cannot be
// read.
bool ReadPictureSize(const std::string& path, int& width, int& height);

// The width and height a PNG file's header claims; false when the file is no PNG or its
// header is cut short.
bool ReadPngSize(const std::string& path, int& width, int& height);

}  // namespace plat
