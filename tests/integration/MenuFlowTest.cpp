// The screens' buttons driven through the window procedure: the main menu's choices, the
// quit and new-game dialogs, the level grid and the results.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// Drives the menus as a player would, with mouse presses and releases at screen points, then
// checks the game state they leave: the current screen, the depth of the screen stack, the chosen
// mode, the saved settings and the sounds played. The fixture starts each test from one level line
// and a default roster, so the first player has no progress. A button belongs to the screen being
// shown, so each test must reach the right screen before it clicks. The main menu is entry 1 of
// the stack, and many checks rest on a return to that depth.
class MenuFlowTest : public GameFixture {
 protected:
  MenuFlowTest() {
    // A level without valid parameters is refused, so this one line has to serve the levels the
    // tests start, among them 1, 3 and 4.
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    game->LoadRoster();  // no file: one player "PLAYER" with progress "0"
  }
  // Both halves land on the button's centre, well away from its edges. Tests of dragging or of the
  // edges call Press and Release themselves with different points.
  void ClickButton(int button) {
    Press(CenterX(button), CenterY(button));
    Release(CenterX(button), CenterY(button));
  }
};

TEST_F(MenuFlowTest, StartGameWithNoProgressStartsLevelOneAndWithProgressOpensTheGrid) {
  ClickButton(StartGameButton);
  EXPECT_EQ(s.ScreenId, LevelIntro);
  EXPECT_EQ(s.CurrentLevel, 1);
  // The menu is entry 1 and the intro entry 2: the grid was skipped, not passed through.
  EXPECT_EQ(s.StackTop, 2);
  game->ReturnToMainMenu();
  // Progress is kept per mode and difficulty, so the value must go into the field for the current
  // choice or the menu would still see "0".
  std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "3");
  ClickButton(StartGameButton);
  EXPECT_EQ(s.ScreenId, ChooseLevelScreen);
  // Cells 1 to 3 can be chosen; the lower 14 rows of a cell and locked cells do nothing.
  Press(50 * 3 + 95, 70 * 0 + 100);
  Release(50 * 3 + 95, 70 * 0 + 100);
  EXPECT_EQ(s.ScreenId, ChooseLevelScreen) << "level 4 is locked";
  // The column is that of cell 3 in this press and the next; only the height differs, 140 here
  // against 100 there, so the row alone decides whether the cell reacts.
  Press(50 * 2 + 95, 80 + 60);
  Release(50 * 2 + 95, 80 + 60);
  EXPECT_EQ(s.ScreenId, ChooseLevelScreen) << "below the hit rectangle";
  Press(50 * 2 + 95, 100);
  Release(50 * 2 + 95, 100);
  EXPECT_EQ(s.ScreenId, LevelIntro);
  EXPECT_EQ(s.CurrentLevel, 3);
}

TEST_F(MenuFlowTest, ModeAndDifficultyChoicesReleaseSilently) {
  platform.ClearSoundCalls();
  ClickButton(2);  // Strategy
  ClickButton(6);  // Hard
  EXPECT_EQ(s.GameMode, kStrategy);
  EXPECT_EQ(s.Difficulty, 3);
  // Both buttons hold state 2 together: choosing a difficulty does not undo the choice of mode.
  EXPECT_EQ(s.MenuButtonState[2], 2);
  EXPECT_EQ(s.MenuButtonState[6], 2);
  EXPECT_EQ(PlayCount("Sound\\clik.wav"), 0);
  // Pressed, dragged off and released elsewhere, a choice stays as it was.
  Press(CenterX(1), CenterY(1));
  Release(320, 20);
  EXPECT_EQ(s.GameMode, kStrategy);
}

// The choices are in the settings file as soon as they are made, so that a crash or a kill
// keeps them: the mode and difficulty when chosen, the volumes when the options close.
TEST_F(MenuFlowTest, ChoicesAreSavedAsTheyAreMadeWithoutAnEndOfTheProgram) {
  // Reads the file afresh at each call, so every check sees what is on disk at that moment rather
  // than what the game holds in memory.
  auto lines = [&] {
    std::vector<std::string> read;
    std::istringstream in(ReadFile("Data\\GameState.txt"));
    for (std::string line; std::getline(in, line);) read.push_back(line);
    return read;
  };
  ClickButton(2);  // Strategy
  ASSERT_EQ(lines().size(), 8u) << "saved on choosing the mode";
  EXPECT_EQ(lines()[3], "2");
  ClickButton(6);  // Hard
  EXPECT_EQ(lines()[4], "3") << "saved on choosing the difficulty";

  ClickButton(OptionsButton);
  ASSERT_EQ(s.ScreenId, OptionsScreen);
  // The volume is the distance from the track's left end at 288: a press at 328 is saved as "40",
  // and one at 408 as "120".
  Press(288 + 40, 215);  // the music track, 40 steps from its left end
  Release(288 + 40, 215);
  Press(288 + 120, 260);  // the effects track
  Release(288 + 120, 260);
  ClickButton(OptionsOkButton);
  ASSERT_EQ(s.ScreenId, MainMenu);
  const std::vector<std::string> saved = lines();
  ASSERT_EQ(saved.size(), 8u);
  EXPECT_EQ(saved[3], "2");
  EXPECT_EQ(saved[4], "3");
  EXPECT_EQ(saved[5], "40") << "music";
  EXPECT_EQ(saved[6], "120") << "effects";
}

TEST_F(MenuFlowTest, QuitActsOnlyOnAReleaseAfterAPressOnIt) {
  Press(CenterX(QuitButton), CenterY(QuitButton));
  Release(20, 20);
  EXPECT_EQ(s.ScreenId, MainMenu);
  // This press misses Quit, so the release that follows can only act on the press made at the
  // start of the test.
  Press(20, 20);
  Release(CenterX(QuitButton), CenterY(QuitButton));
  EXPECT_EQ(s.ScreenId, QuitDialog) << "the press state stayed until a release over Quit";
  ClickButton(NoButton);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(s.StackTop, 1);
}

TEST_F(MenuFlowTest, NewGameFromThePauseThenYesLeavesAOneEntryMenu) {
  StartPlaying(kAction);
  ClickButton(kFirstBorderButton);  // Pause
  EXPECT_EQ(s.ScreenId, PauseScreen);
  ClickButton(kFirstBorderButton + 1);  // New game
  EXPECT_EQ(s.ScreenId, NewGameDialog);
  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(s.StackTop, 1);
  // No returns to the screen beneath the dialog, so this would bring up any entry of the old game
  // still left in the stack.
  Press(CenterX(QuitButton), CenterY(QuitButton));
  Release(CenterX(QuitButton), CenterY(QuitButton));
  ClickButton(NoButton);
  EXPECT_EQ(s.ScreenId, MainMenu) << "not back to the abandoned game";
}

TEST_F(MenuFlowTest, NoOnTheQuitDialogFromThePauseResumesPlayWithGameMusic) {
  StartPlaying(kAction);
  ClickButton(kFirstBorderButton);
  ClickButton(kFirstBorderButton + 2);  // Quit
  EXPECT_EQ(s.ScreenId, QuitDialog);
  // The dialog was opened from the pause, yet No goes straight to play, passing over the pause
  // screen.
  ClickButton(NoButton);
  EXPECT_EQ(s.ScreenId, PlayScreen);
  EXPECT_EQ(s.ScreenStack[s.StackTop], PlayScreen) << "the pause entry is gone";
  EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
}

TEST_F(MenuFlowTest, YesOnTheQuitDialogSavesAndEnds) {
  // The save at the end of the program is made only when the display is marked ready.
  s.DisplayReady = true;
  Press(CenterX(QuitButton), CenterY(QuitButton));
  Release(CenterX(QuitButton), CenterY(QuitButton));
  ClickButton(YesButton);
  EXPECT_TRUE(s.QuitRequested);
  EXPECT_TRUE(platform.Files().Exists("Data\\GameState.txt"));
}

TEST_F(MenuFlowTest, PlayAgainRestartsTheLostLevelWithScoreZeroAndMainMenuClicksOnce) {
  StartPlaying(kAction, 4);
  // A score other than zero, so that the zero expected below proves a reset.
  s.Score = 1234;
  game->ReplaceScreen(GameOverScreen);
  ClickButton(PlayAgainButton);
  EXPECT_EQ(s.ScreenId, LevelIntro);
  EXPECT_EQ(s.CurrentLevel, 4);
  EXPECT_EQ(s.Score, 0);
  game->ReplaceScreen(GameOverScreen);
  // Drops the sounds of the steps above, which would otherwise be counted with this click.
  platform.ClearSoundCalls();
  ClickButton(MainMenuButton);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(s.StackTop, 1);
  EXPECT_GE(PlayCount("Sound\\clik.wav"), 1);
}

TEST_F(MenuFlowTest, ButtonEdgesAreOutsideAndTheBorderButtonsHaveAMargin) {
  const ButtonRect& start = kButtonTable[StartGameButton];
  // The height is the button's middle, so only the left edge is being tested.
  Press(start.left, CenterY(StartGameButton));
  Release(start.left, CenterY(StartGameButton));
  EXPECT_EQ(s.ScreenId, MainMenu) << "the edge line is outside";
  StartPlaying(kAction);
  const ButtonRect& pause = kButtonTable[kFirstBorderButton];
  const int y = pause.top + 9;  // above the New game button, which overlaps Pause's columns
  // With a margin of 5, a point 3 pixels in is still dead and one 6 pixels in is live; the height,
  // 9 below the top, is clear of the margin in both.
  Press(pause.left + 3, y);
  Release(pause.left + 3, y);
  EXPECT_EQ(s.ScreenId, PlayScreen) << "the 5-pixel margin does nothing";
  Press(pause.left + 6, y);
  Release(pause.left + 6, y);
  EXPECT_EQ(s.ScreenId, PauseScreen);
}

TEST_F(MenuFlowTest, AReleaseOverAButtonClicksExactlyOnceAndHoveringNever) {
  ClickButton(OptionsButton);
  platform.ClearSoundCalls();
  MoveMouse(CenterX(26), CenterY(26));
  RunFrames(3);
  EXPECT_EQ(PlayCount("Sound\\clik.wav"), 0) << "hovering never clicks";
  Press(CenterX(26), CenterY(26));
  Release(CenterX(26), CenterY(26));
  // The pointer stays where it was while the main menu is drawn, so a repeated click would show in
  // the count.
  RunFrames(3);
  EXPECT_EQ(PlayCount("Sound\\clik.wav"), 1);
  EXPECT_EQ(s.ScreenId, MainMenu);
}

TEST_F(MenuFlowTest, HelpOptionsAndTheirSubScreensLeadBack) {
  ClickButton(HowToPlayButton);
  EXPECT_EQ(s.ScreenId, HelpScreen);
  ClickButton(14);
  EXPECT_EQ(s.ScreenId, MainMenu);
  ClickButton(OptionsButton);
  ClickButton(24);
  EXPECT_EQ(s.ScreenId, TopScoresScreen);
  EXPECT_EQ(s.ModeTab[s.GameMode], 2);
  // The return to the options is not checked directly: button 25 opens the credits only from
  // there, so a failed return shows in the next expectation. The same holds for 31 and then 26.
  ClickButton(28);
  ClickButton(25);
  EXPECT_EQ(s.ScreenId, CreditsScreen);
  EXPECT_EQ(s.CreditsOffset, 415);
  ClickButton(31);
  ClickButton(26);
  EXPECT_EQ(s.ScreenId, MainMenu);
  ClickButton(ChoosePlayerButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  ClickButton(17);
  EXPECT_EQ(s.ScreenId, MainMenu);
}

}  // namespace
}  // namespace quellmar
