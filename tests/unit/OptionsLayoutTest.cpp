// The options' buttons stand centred on the frame, as its title does: OK and the display
// switch one above the other on the middle, Top scores and Credits mirrored about it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameState.h"
#include "screens/ButtonTable.h"

namespace quellmar {
namespace {

constexpr int kMiddleTwice = kFrameWidth;  // twice the frame's middle, x 320

TEST(OptionsLayoutTest, OkAndTheDisplaySwitchStandOnTheMiddle) {
  for (const int button : {OptionsOkButton, DisplayModeButton}) {
    const ButtonRect& b = kButtonTable[button];
    // Their width is odd: the middle falls within half a pixel of 320.
    EXPECT_LE(std::abs(b.left + b.right - kMiddleTwice), 1) << "button " << button;
  }
  EXPECT_EQ(kButtonTable[OptionsOkButton].left, kButtonTable[DisplayModeButton].left)
      << "one column";
}

TEST(OptionsLayoutTest, TopScoresAndCreditsAreMirroredAboutTheMiddle) {
  const ButtonRect& topScores = kButtonTable[TopScoresButton];
  const ButtonRect& credits = kButtonTable[CreditsButton];
  EXPECT_EQ(topScores.left + credits.right, kMiddleTwice);
  EXPECT_EQ(topScores.right + credits.left, kMiddleTwice);
  EXPECT_EQ(topScores.top, credits.top);
  EXPECT_EQ(topScores.bottom, credits.bottom);
}

}  // namespace
}  // namespace quellmar
