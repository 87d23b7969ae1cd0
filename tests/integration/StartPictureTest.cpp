// The click that leaves the start picture is not a button's click: the main menu that
// follows does not sound it, wherever the pointer was let go, and does not act on the rest of
// it (a double click's second press) either. The picture's words stand off the menu's
// buttons, so that even a late second click finds none.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class StartPictureTest : public GameFixture {
 protected:
  // Leaves the start picture with a click on nothing in particular of the menu.
  void LeaveWithAClick() {
    game->ResetScreenStack(StartScreen);
    Release(5, 475);
    ASSERT_EQ(s.ScreenId, MainMenu);
  }
};

TEST_F(StartPictureTest, TheReleaseThatLeavesTheStartPictureIsSilent) {
  OpenSound();
  for (int button : {StartGameButton, QuitButton, OptionsButton}) {
    game->ResetScreenStack(StartScreen);
    platform.ClearSoundCalls();
    Release(CenterX(button), CenterY(button));
    ASSERT_EQ(s.ScreenId, MainMenu);
    RunFrames(2);
    EXPECT_EQ(Clicks(), 0) << "let go where button " << button << " lies on the menu";
  }
  // The same click on the menu itself, once the start picture's click is over, clicks as it
  // lights the button.
  platform.AdvanceMs(250);
  platform.ClearSoundCalls();
  Press(CenterX(OptionsButton), CenterY(OptionsButton));
  Release(CenterX(OptionsButton), CenterY(OptionsButton));
  RunFrames(2);
  EXPECT_EQ(Clicks(), 1);
}

// A click on the menu within a quarter of a second of the start picture's end is the rest of
// the click that ended it; from then on the menu's buttons work.
TEST_F(StartPictureTest, AClickSoonAfterTheStartPictureDoesNothing) {
  OpenSound();
  struct Case {
    int button;
    int opens;  // the screen the button leads to
  };
  constexpr Case kCases[] = {{QuitButton, QuitDialog},
                             {OptionsButton, OptionsScreen},
                             {ChoosePlayerButton, ChoosePlayerScreen}};
  for (const Case& c : kCases) {
    for (const uint32_t afterMs : {0u, 249u, 250u, 600u}) {
      const bool late = afterMs >= 250;
      LeaveWithAClick();
      platform.AdvanceMs(afterMs);
      platform.ClearSoundCalls();
      Press(CenterX(c.button), CenterY(c.button));
      Release(CenterX(c.button), CenterY(c.button));
      EXPECT_EQ(s.ScreenId, late ? c.opens : MainMenu)
          << "button " << c.button << ", " << afterMs << " ms after the start picture";
      RunFrames(2);
      EXPECT_EQ(Clicks(), late ? 1 : 0)
          << "button " << c.button << ", " << afterMs << " ms after the start picture";
    }
  }
}

// A slow double click: its second press comes in time, its release only later. Neither acts,
// and the next click works.
TEST_F(StartPictureTest, TheReleaseOfAPressTakenForTheStartClickDoesNothing) {
  for (int button : {QuitButton, OptionsButton, HardButton}) {
    LeaveWithAClick();
    s.Difficulty = 1;
    platform.AdvanceMs(200);
    Press(CenterX(button), CenterY(button));
    platform.AdvanceMs(200);
    Release(CenterX(button), CenterY(button));
    EXPECT_EQ(s.ScreenId, MainMenu) << "button " << button;
    EXPECT_EQ(s.Difficulty, 1) << "button " << button;
    Press(CenterX(button), CenterY(button));
    Release(CenterX(button), CenterY(button));
    EXPECT_TRUE(s.ScreenId != MainMenu || s.Difficulty == 3) << "button " << button;
  }
}

// The words "Click to start" and their flourishes are all that is gold in the rows the start
// screen draws below its picture (the ground there is a night sky): the box of that gold, in the
// frame's coordinates, lies off every button of the main menu, which follows at once.
TEST_F(StartPictureTest, TheStartPicturesWordsLieOffTheMainMenusButtons) {
  OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
  const std::unique_ptr<plat::Surface> picture =
      platform.LoadJpeg("Images\\Start\\1.jpg", s.BitsPerPixel);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Height(), 540);
  auto channels = [](uint32_t raw) {
    return std::array<int, 3>{int(raw >> 16 & 0xff), int(raw >> 8 & 0xff), int(raw & 0xff)};
  };
  constexpr int kStripTop = 480;  // drawn at frame row 410
  constexpr int kFrameEdge = 12;  // the picture's gold frame runs down both sides
  int left = kFrameWidth, right = -1, top = 540, bottom = -1;
  for (int y = kStripTop; y < picture->Height(); ++y) {
    for (int x = kFrameEdge; x < kFrameWidth - kFrameEdge; ++x) {
      const auto [r, g, b] = channels(picture->Pixel(x, y));
      if (r < 140 || r - b < 70) continue;  // the night sky, its white stars
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y - kStripTop + 410);
      bottom = std::max(bottom, y - kStripTop + 411);
    }
  }
  ASSERT_GE(right, 0) << "no words below the picture";
  for (int button = 0; button <= QuitButton; ++button) {
    const ButtonRect& b = kButtonTable[button];
    const bool overlaps = left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    EXPECT_FALSE(overlaps) << "the words (" << left << ", " << top << ")-(" << right << ", "
                           << bottom << ") cover main-menu button " << button;
  }
}

}  // namespace
}  // namespace quellmar
