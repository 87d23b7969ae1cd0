// Small 24-bit BMP files for tests. The game's picture decoder reads a file by its content,
// so the same bytes also serve where the game expects a JPEG.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quellmar {

// colour(x, y) gives 0xRRGGBB.
std::string MakeBmp(int width, int height, const std::function<uint32_t(int, int)>& colour);

}  // namespace quellmar
