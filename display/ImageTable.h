// The game's pictures by ImageId, and how each is loaded.
#pragma once

#include "display/ImageIds.h"

namespace quellmar {

extern const char* const kImageTable[kImageCount];

// Loaded as BMP files (colour-keyed); ImageId 0 is a BMP although the JPEG list names it too.
constexpr int kBmpImageIds[] = {0,  1,  9,  15, 17, 18, 23, 24, 31, 32, 33, 35,
                                36, 41, 42, 43, 44, 51, 52, 53, 54, 58, 59, 60};

// Never loaded: ImageId 55, 56 and 88 stay empty; every other id is a JPEG file.
constexpr bool IsUnusedImage(int id) { return id == 55 || id == 56 || id == 88; }

bool IsBmpImage(int id);

}  // namespace quellmar
