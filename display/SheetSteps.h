#pragma once

#include "blend/Sheets.h"
#include "display/ImageIds.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

constexpr int kNoMask = -1;

// How the loading turns pictures into the planes of the blended drawing and the board's
// backdrop, in order; the source pictures are released afterwards unless kept.
struct SheetStep {
  int sheet;
  int colourId, width, height;
  int maskId, maskWidth, maskHeight;
  bool release;
};

inline constexpr SheetStep kSheetSteps[] = {
    {GemSheet, GemColourImage, 210, 240, GemMaskImage, 210, 30, true},
    {FontSheet, FontColourImage, 256, 132, FontMaskImage, 256, 132, true},
    {CreditsSheet, CreditsColourImage, 310, 310, CreditsMaskImage, 310, 310, true},
    {BoardBackdropSheet, LevelBackgroundImage, kBoardPixels, kBoardPixels, kNoMask, 0, 0, false},
    {DigitSheet, DigitColourImage, 220, 26, DigitMaskImage, 220, 26, true},
    {HintBubbleSheet, HintBubbleColourImage, 200, 235, HintBubbleMaskImage, 200, 235, true},
    {BombSheet, BombColourImage, 600, 240, BombMaskImage, 300, 30, true},
    {BorderSheet, BorderImage, 640, 480, kNoMask, 0, 0, false},
    {ShadeSheet, ShadeColourImage, 1, 60, ShadeMaskImage, 1, 60, true},
    {BoomSheet, BoomColourImage, 330, 30, BoomMaskImage, 330, 30, true},
    {ClearBonusSheet, ClearBonusColourImage, 200, 60, ClearBonusMaskImage, 200, 60, true},
    {RuneSheet, RuneColourImage, 600, 210, RuneMaskImage, 600, 30, true},
};

}  // namespace quellmar
