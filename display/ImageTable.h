// The game's pictures by ImageId, and how each is loaded.
#pragma once

#include <array>

#include "display/ImageIds.h"

namespace quellmar {

// The file of each picture, indexed by ImageId.
extern const std::array<const char*, kImageCount> kImageTable;

// Loaded as BMP files (colour-keyed); RuneColourImage is one although the JPEG list names it
// too. Every other picture is a JPEG file.
constexpr int kBmpImageIds[] = {
    RuneColourImage,    MenuBackgroundImage,   BorderImage,         HelpBackgroundImage,
    GemColourImage,     GemMaskImage,          FontColourImage,     FontMaskImage,
    CreditsColourImage, CreditsMaskImage,      PauseAnimationImage, DigitColourImage,
    DigitMaskImage,     HintBubbleColourImage, HintBubbleMaskImage, BombColourImage,
    BombMaskImage,      ShadeColourImage,      ShadeMaskImage,      BoomColourImage,
    BoomMaskImage,      ClearBonusColourImage, ClearBonusMaskImage, RuneMaskImage};

// Never loaded: these pictures stay empty.
constexpr bool IsUnusedImage(int id) {
  return id == UnusedDigitColourImage || id == UnusedDigitMaskImage ||
         id == UnusedRankAnnouncementImage;
}

bool IsBmpImage(int id);

}  // namespace quellmar
