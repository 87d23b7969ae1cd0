// The click of the buttons: after a release, the first pointer test that succeeds clicks once,
// until the pointer moves. Which test comes first decides what clicks: the main menu's
// choices release silently unless Quit was pressed, and the top scores' tabs click from the
// next frame's test of what the pointer lights.
#include <gtest/gtest.h>

#include "audio/SoundFiles.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ButtonClicksTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    OpenSound();
    s.PlayerCount = 1;
    s.RosterTop = 1;
  }
};

TEST_F(ButtonClicksTest, TheMainMenuClicksForItsWaysOnAndNotForItsChoices) {
  const struct {
    int button;
    int clicks;
  } cases[] = {{ChoosePlayerButton, 1}, {StartGameButton, 1}, {HowToPlayButton, 1},
               {OptionsButton, 1},      {ActionButton, 0},    {StrategyButton, 0},
               {HardButton, 0},         {QuitButton, 1}};
  for (const auto& c : cases) {
    game->ReturnToMainMenu();
    s.Players[1].LevelProgress[game->ProgressFieldNumber()][0] = '3';  // opens the level grid
    const int before = Clicks();
    Press(CenterX(c.button), CenterY(c.button));
    Release(CenterX(c.button), CenterY(c.button));
    EXPECT_EQ(Clicks() - before, c.clicks) << "button " << c.button;
    game->FrameUpdate();
    EXPECT_EQ(Clicks() - before, c.clicks) << "button " << c.button << ": once only";
  }
}

// A choice pressed after Quit was pressed elsewhere and let go off it clicks: the press on
// Quit keeps the click armed past its test.
TEST_F(ButtonClicksTest, AChoiceClicksWhenQuitWasHeld) {
  game->ReturnToMainMenu();
  Press(CenterX(QuitButton), CenterY(QuitButton));
  const int before = Clicks();
  MoveMouse(CenterX(PuzzleButton), CenterY(PuzzleButton));
  Release(CenterX(PuzzleButton), CenterY(PuzzleButton));
  EXPECT_EQ(Clicks() - before, 1);
  EXPECT_EQ(s.GameMode, kPuzzle);
}

TEST_F(ButtonClicksTest, ATopScoresTabClicksFromTheNextFrameOnceUntilThePointerMoves) {
  game->ReturnToMainMenu();
  game->PushScreen(OptionsScreen);
  game->PushScreen(TopScoresScreen);
  const int tabX = 320, tabY = 70;  // the Strategy tab
  Press(tabX, tabY);
  EXPECT_EQ(s.ModeTab[kStrategy], 2) << "the tab is chosen on the press";
  const int before = Clicks();
  Release(tabX, tabY);
  EXPECT_EQ(Clicks(), before) << "the release tests only Back";
  game->FrameUpdate();
  EXPECT_EQ(Clicks() - before, 1) << "the lit tab's test clicks";
  game->FrameUpdate();
  EXPECT_EQ(Clicks() - before, 1) << "once";

  Release(tabX, tabY);
  MoveMouse(tabX + 1, tabY);
  game->FrameUpdate();
  EXPECT_EQ(Clicks() - before, 1) << "a move first: no click";
}

}  // namespace
}  // namespace quellmar
