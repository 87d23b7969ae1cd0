#pragma once

#include "core/Picture.h"

namespace assetgen::screens {

inline constexpr int kHelpTextWidth = 519;
inline constexpr int kHelpTextHeight = 2000;

// "Images\Help\1.jpg": the how-to-play text that scrolls through the help screen's window,
// 519 x 347 pixels of it at a time.
Picture DrawHelpText();

}  // namespace assetgen::screens
