// The large pictures that one screen alone shows, and only in games where the player opens
// it: they are decoded when their screen first draws them rather than with the others at
// the start, and let go again once their screen has left the screen stack. All JPEGs, which
// the game already does without when their file is missing.
#pragma once

#include "display/ImageIds.h"
#include "screens/ScreenIds.h"

namespace quellmar {

struct PictureOnDemand {
  int image;
  int screen;  // the screen that shows it
};

inline constexpr PictureOnDemand kPicturesOnDemand[] = {
    {HelpTextImage, HelpScreen},  // 519 x 2000, scrolled
    {ChoosePlayerBackgroundImage, ChoosePlayerScreen},
    {TopScoresBackgroundImage, TopScoresScreen},
    {CreditsBackgroundImage, CreditsScreen},
    {GameOverBackgroundImage, GameOverScreen},  // the end of a game
    {GameCompleteBackgroundImage, GameCompleteScreen},
};

constexpr bool DecodedWhenShown(int imageId) {
  for (const PictureOnDemand& picture : kPicturesOnDemand) {
    if (picture.image == imageId) return true;
  }
  return false;
}

}  // namespace quellmar
