// The click that leaves the start picture is not a button's click: the main menu that
// follows does not sound it, wherever the pointer was let go.
#include <gtest/gtest.h>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class StartPictureTest : public GameFixture {};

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
  // The same release on the menu itself clicks as it lights the button.
  platform.ClearSoundCalls();
  Press(CenterX(OptionsButton), CenterY(OptionsButton));
  Release(CenterX(OptionsButton), CenterY(OptionsButton));
  RunFrames(2);
  EXPECT_EQ(Clicks(), 1);
}

}  // namespace
}  // namespace quellmar
