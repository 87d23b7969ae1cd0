/*
 * Drives the screen history through a GameFixture game and checks the stack depth together with
 * the screen shown. Both tests count from the main menu at position 1, so each expected depth
 * includes that entry.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

using ScreenStackTest = GameFixture;

TEST_F(ScreenStackTest, PushPopReplaceAndReturnKeepTheTopEqualToTheScreen) {
  game->PushScreen(LevelIntro);
  game->ReplaceScreen(PlayScreen);
  game->PushScreen(PauseScreen);
  // The depth goes 2, 2, 3, 4, because a replace swaps the top entry without adding one.
  game->PushScreen(QuitDialog);
  EXPECT_EQ(s.StackTop, 4);
  game->ReturnToGame();
  EXPECT_EQ(s.ScreenId, PlayScreen);
  EXPECT_EQ(s.StackTop, 2);
  game->PopScreen();
  EXPECT_EQ(s.ScreenId, MainMenu);
  game->PushScreen(OptionsScreen);
  game->ReturnToMainMenu();
  EXPECT_EQ(s.StackTop, 1);
  EXPECT_EQ(s.ScreenId, MainMenu);
}

// The history has fifteen places: a push beyond them and a pop below the first are refused.
TEST_F(ScreenStackTest, PushBeyondFifteenAndPopBelowOneAreRefused) {
  // Fourteen pushes fill positions 2 to 15, alternating two screens and ending on HelpScreen.
  for (int i = 2; i <= 15; ++i) game->PushScreen(i % 2 == 0 ? OptionsScreen : HelpScreen);
  EXPECT_EQ(s.StackTop, 15);
  const int8_t before = s.ScreenStack[15];
  game->PushScreen(CreditsScreen);
  EXPECT_EQ(s.StackTop, 15);
  EXPECT_EQ(s.ScreenStack[15], before);
  EXPECT_EQ(s.ScreenId, before) << "the screen stays";
  for (int i = 0; i < 20; ++i) game->PopScreen();
  EXPECT_EQ(s.StackTop, 1);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(s.ScreenStack[0], 0) << "position 0 is never written";
}

}  // namespace
}  // namespace quellmar
