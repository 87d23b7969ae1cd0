// Pattern pictures in place of the game's art: every file the image table names, the start
// picture and a few level backgrounds, each filled with a pattern that encodes its own number
// and the pixel's position, so that a composed frame depends only on the drawing code.
#pragma once

#include <string>

namespace quellmar {

// The number a fixture picture's pattern encodes: ImageIds 0 ... 152, then the start picture,
// then the backgrounds from 1 up.
constexpr int kStartPictureNumber = 153;
constexpr int BackgroundPictureNumber(int background) { return 153 + background; }

// Writes the pictures below root (the game folder). Every file is a 24-bit BMP, also those
// the game names .jpg: its decoder reads a file by content, and a BMP decodes to exactly the
// pixels written, on every machine and in both pixel layouts.
void WriteFixturePictures(const std::string& root, int backgroundCount);

}  // namespace quellmar
