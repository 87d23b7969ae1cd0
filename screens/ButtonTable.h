// Where the clickable elements of the game screens lie on the 640 x 480 frame.
#pragma once

#include "platform/Surface.h"

namespace quellmar {

// The border buttons Pause, New game and Quit (drawn at their top-left, 63 x 63) and the
// rank announcement's OK button (64 x 41).
constexpr plat::Rect kBorderButtons[3] = {
    {63, 341, 126, 404}, {9, 359, 72, 422}, {118, 359, 181, 422}};
constexpr plat::Rect kRankOkButton = {368, 296, 432, 337};

}  // namespace quellmar
