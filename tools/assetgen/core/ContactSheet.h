#pragma once

#include <string>

namespace assetgen {

// Writes PNG pages for looking at the pictures of a written game folder: the pieces in every
// frame, the font, a composed game screen, each at 1:1 and 3x, in 32-bit and 5-6-5 colour,
// and the pieces through colour-blindness simulations.
void WriteContactSheets(const std::string& outFolder, const std::string& gameFolder);

}  // namespace assetgen
