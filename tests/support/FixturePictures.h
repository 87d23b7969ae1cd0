// Pattern pictures in place of the game's art: every picture file the game reads, each
// filled with a pattern that encodes the picture's own number and the pixel's position, so
// that a composed frame depends only on the drawing code and on which file the game took
// for which picture.
#pragma once

#include <string>

namespace quellmar {

// Writes the pictures below root (the game folder): the start picture, every picture the
// game names and the level backgrounds 1 to 3. Every file is a 24-bit BMP, also those the
// game names .jpg: its decoder reads a file by content, and a BMP decodes to exactly the
// pixels written, on every machine and in both pixel layouts.
void WriteFixturePictures(const std::string& root);

}  // namespace quellmar
