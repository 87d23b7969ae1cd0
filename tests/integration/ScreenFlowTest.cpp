// The way from screen to screen as the player takes it: levels in a row, the end of the game,
// the pause, the dialogs, the start screen and the menus, with the screen stack checked at
// every step.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "display/ImageTable.h"
#include "screens/ButtonTable.h"
#include "support/BmpFile.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// Drives the game by clicks, keys, timer calls and frames, and compares the current screen, and
// often the depth of the screen stack, with what the player should get. The constructor gives each
// test the same start: one row of level data, the roster and the score tables. A test then reaches
// a screen by clicks, StartPlaying or ReplaceScreen, acts, and uses RunUntil where a panel gives
// way by itself. Many tests loop over cases within one game, so a case begins from whatever the
// one before it left.
class ScreenFlowTest : public GameFixture {
 protected:
  ScreenFlowTest() {
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    game->LoadRoster();  // no file: one player "PLAYER" with progress "0"
    game->LoadScoreTables();
  }
  // The tests check the screen straight after this call, so a click has to take effect by the time
  // Release returns.
  void ClickAt(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void ClickButton(int button) { ClickAt(CenterX(button), CenterY(button)); }
  // Ends the level being played as its last row settles would.
  void FinishLevel() { game->CompleteLevel(); }
  // Progress is stored as text, so it is compared as a string and not as a number.
  const char* Progress() { return game->SelectedProgress(); }
};

// Passes four levels in one run. The depth is taken once, on the first level, so a screen that a
// round pushes and never takes off shows as a deeper stack. After level 1 the progress must read
// 2, after level 4 it must read 5.
TEST_F(ScreenFlowTest, LevelsInARowKeepTheStackDepthAndUnlockTheNextLevel) {
  StartPlaying(kAction, 1);
  const int depth = s.StackTop;
  for (int level = 1; level <= 4; ++level) {
    // Cleared in each round so that the single win sound counted below belongs to this level
    // alone.
    platform.ClearSoundCalls();
    FinishLevel();
    EXPECT_EQ(s.ScreenId, LevelUpPanel) << "level " << level;
    EXPECT_EQ(PlayCount("Sound\\win.wav"), 1) << "level " << level;
    EXPECT_EQ(PlayCount("Sound\\loose.wav"), 0) << "level " << level;
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelIntro; }, 400)) << "level " << level;
    EXPECT_EQ(s.CurrentLevel, level + 1);
    EXPECT_STREQ(Progress(), std::to_string(level + 1).c_str()) << "the next level is unlocked";
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 100)) << "level " << level;
    EXPECT_EQ(s.StackTop, depth) << "after level " << level;
    EXPECT_EQ(s.ScreenStack[s.StackTop], PlayScreen);
  }
}

TEST_F(ScreenFlowTest, OnlyTheFiftiethLevelCompletesTheGame) {
  struct Case {
    int level;
    int screen;
  } cases[] = {{1, LevelUpPanel}, {48, LevelUpPanel}, {49, LevelUpPanel}, {50, GameCompletePanel}};
  // The level 50 case has to stay last: the checks after the loop go on from the GameCompletePanel
  // it leaves open.
  for (const Case& c : cases) {
    game->ReturnToMainMenu();
    StartPlaying(kAction, c.level);
    FinishLevel();
    EXPECT_EQ(s.ScreenId, c.screen) << "level " << c.level;
  }
  // The completed game shows its picture, then the results with the score entered.
  s.Score = 4321;
  // The score was set after FinishLevel, so finding 4321 in the first row shows that the entry is
  // written after the panel has come up, not when the level ends.
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == GameCompleteScreen; }, 400));
  EXPECT_STREQ(s.ScoreTables[s.Variant].Entries[1].Score, "4321");
  EXPECT_STREQ(s.ScoreTables[s.Variant].Entries[1].Level, "50");
}

TEST_F(ScreenFlowTest, AnEmptiedPuzzleCompletesTheGameOnlyOnTheLastLevelOfItsDifficulty) {
  struct Case {
    int difficulty, level, screen;
  } cases[] = {{1, 9, LevelUpPanel},       {1, 10, GameCompletePanel}, {2, 14, LevelUpPanel},
               {2, 15, GameCompletePanel}, {3, 19, LevelUpPanel},      {3, 20, GameCompletePanel}};
  // The cases stand in pairs around the last level of each difficulty: 9 and 10 for difficulty 1,
  // 14 and 15 for 2, 19 and 20 for 3. A limit that is off by one, or taken from another
  // difficulty, breaks at least one of them.
  for (const Case& c : cases) {
    s.GameMode = kPuzzle;
    s.Difficulty = c.difficulty;
    s.CurrentLevel = c.level;
    EnterPlayScreen();
    // Emptied after EnterPlayScreen, so that nothing placed on entering the level can remain when
    // CheckPuzzleEnd looks at the board.
    SetBoard({});
    s.ClearBonusArmed = false;  // the board-cleared bonus has been paid and has flown off
    s.BonusFlying = false;
    platform.ClearSoundCalls();
    game->CheckPuzzleEnd();
    EXPECT_EQ(s.ScreenId, c.screen) << "difficulty " << c.difficulty << " level " << c.level;
    EXPECT_EQ(PlayCount("Sound\\win.wav"), 1);
  }
}

TEST_F(ScreenFlowTest, ThePauseSilencesTheGameAndAnyClickOrPauseKeyResumesIt) {
  struct Way {
    const char* name;
    std::function<void()> act;
  };
  const Way pauses[] = {{"the Pause button", [&] { ClickButton(kFirstBorderButton); }},
                        {"P", [&] { Key('P'); }},
                        {"F1", [&] { Key(plat::VK_F1); }}};
  const Way resumes[] = {{"a click on the board", [&] { ClickAt(400, 240); }},
                         {"a click beside the board", [&] { ClickAt(620, 20); }},
                         {"P", [&] { Key('P'); }},
                         {"F1", [&] { Key(plat::VK_F1); }}};
  StartPlaying(kAction, 1);
  const int depth = s.StackTop;
  // Three ways to pause and four to resume make twelve rounds in one game. The depth was taken
  // before the first, so a pause that leaves an entry on the stack fails in its own round.
  for (const Way& pause : pauses) {
    for (const Way& resume : resumes) {
      pause.act();
      EXPECT_EQ(s.ScreenId, PauseScreen) << pause.name;
      EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav")) << pause.name;
      EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav")) << pause.name;
      // Lets the pause stand for some frames, so that the resume is tried on a settled pause
      // screen and not in the same moment as the pause.
      RunFrames(3);
      resume.act();
      EXPECT_EQ(s.ScreenId, PlayScreen) << pause.name << " then " << resume.name;
      EXPECT_EQ(s.StackTop, depth) << pause.name << " then " << resume.name;
      EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav")) << pause.name << " then " << resume.name;
    }
  }
}

TEST_F(ScreenFlowTest, YesOnTheRemovePlayerDialogRemovesTheSelectedPlayerAndCloses) {
  game->AddPlayer("ANNA");  // ANNA first and selected, then PLAYER
  ClickButton(ChoosePlayerButton);
  ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
  const int depth = s.StackTop;
  ClickButton(19);  // Delete player
  EXPECT_EQ(s.ScreenId, RemovePlayerDialog);
  // No is tried first, while there are two players: the count of 2 shows that neither opening the
  // dialog nor refusing it removes anybody.
  ClickButton(NoButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  EXPECT_EQ(s.PlayerCount, 2);
  ClickButton(19);
  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  EXPECT_EQ(s.StackTop, depth);
  ASSERT_EQ(s.PlayerCount, 1);
  EXPECT_STREQ(s.Players[1].Name, "PLAYER");
  // The last player stays.
  ClickButton(19);
  // Yes closes the dialog here too, but the count stays at 1: the roster keeps at least one
  // player.
  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  EXPECT_EQ(s.PlayerCount, 1);
}

TEST_F(ScreenFlowTest, NewPlayerYesNeedsANameAndAddsItSelected) {
  ClickButton(ChoosePlayerButton);
  ClickButton(18);  // New player
  ASSERT_EQ(s.ScreenId, NewPlayerDialog);
  // With an empty name Yes neither closes the dialog nor adds a player, so the same dialog is
  // still open for the typing that follows.
  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, NewPlayerDialog) << "no name yet";
  EXPECT_EQ(s.PlayerCount, 1);
  Type("bo");
  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  ASSERT_EQ(s.PlayerCount, 2);
  EXPECT_STREQ(s.Players[1].Name, "BO");
  // Adding only selects the new player in the list; the current player's name is checked once OK
  // has confirmed the selection. The typed "bo" is stored in capitals.
  ClickButton(17);  // OK
  EXPECT_STREQ(s.CurrentPlayerName, "BO");
}

TEST_F(ScreenFlowTest, TheDisplayButtonSwitchesBetweenWindowAndFullScreen) {
  const std::string picture = MakeBmp(4, 4, [](int, int) -> uint32_t { return 0x405060u; });
  // One tiny picture is written for each id in the table, so that a file is there for whichever
  // image the display asks for.
  for (int id = 0; id < kImageCount; ++id) WriteFile(kImageTable[id], picture);
  OpenDisplay(true);
  game->ReturnToMainMenu();
  s.FirstInitPending = false;
  ClickButton(OptionsButton);
  ASSERT_EQ(s.ScreenId, OptionsScreen);
  // Anywhere on the button's picture, which stands at 246, 343 (147 x 64).
  struct Case {
    int x, y;
    bool windowed;
  } cases[] = {{317, 375, false}, {250, 346, true}, {385, 404, false}};
  // Each click turns over the form left by the one before, starting from a window, so the cases
  // can't be reordered on their own. The points are one near the middle and two near opposite
  // corners: the button covers x 246 to 392 and y 343 to 406.
  for (const auto& [x, y, windowed] : cases) {
    ClickAt(x, y);
    EXPECT_EQ(s.Windowed, windowed) << x << "," << y;
    // The game's own flag and the platform's form are checked apart, since a switch must change
    // both.
    EXPECT_EQ(platform.WindowedForm(), windowed);
    EXPECT_FALSE(s.QuitRequested);
    EXPECT_EQ(s.ScreenId, OptionsScreen);
  }
}

TEST_F(ScreenFlowTest, PlayAgainAndMainMenuFromTheResultsKeepTheStackShallow) {
  StartPlaying(kAction, 3);
  const int depth = s.StackTop;
  // Every round ends on PlayScreen, which the next round's ReplaceScreen swaps for the results.
  // Three rounds at the same depth show that playing again does not pile up screens.
  for (int round = 0; round < 3; ++round) {
    game->ReplaceScreen(GameOverScreen);
    ClickButton(PlayAgainButton);
    EXPECT_EQ(s.StackTop, depth) << "round " << round;
    EXPECT_EQ(s.CurrentLevel, 3);
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 100));
  }
}

TEST_F(ScreenFlowTest, TheStartScreenGivesWayToAOneEntryMainMenu) {
  struct Way {
    const char* name;
    std::function<void()> act;
  } ways[] = {{"the timer", [&] { game->OnTimer(6); }},
              {"a key", [&] { Key('A'); }},
              {"a click", [&] { ClickAt(300, 300); }}};
  for (const Way& way : ways) {
    // The stack is rebuilt by hand because the previous way has already turned its only entry into
    // MainMenu.
    s.StackTop = 1;
    s.ScreenStack[1] = StartScreen;
    s.ScreenId = StartScreen;
    way.act();
    EXPECT_EQ(s.ScreenId, MainMenu) << way.name;
    EXPECT_EQ(s.StackTop, 1) << way.name;
    EXPECT_EQ(s.ScreenStack[1], MainMenu) << way.name;
  }
}

TEST_F(ScreenFlowTest, TheMenuChoicesSetModeAndDifficulty) {
  struct Case {
    int button, mode, difficulty;
  } cases[] = {{3, kPuzzle, 1}, {2, kStrategy, 1}, {1, kAction, 1},
               {6, kAction, 3}, {5, kAction, 2},   {4, kAction, 1}};
  // Each case checks mode and difficulty together, so a choice of one must leave the other alone.
  // Action comes last among the modes because the difficulty cases after it expect kAction to be
  // still chosen. State 2 marks the chosen button.
  for (const Case& c : cases) {
    ClickButton(c.button);
    EXPECT_EQ(s.GameMode, c.mode) << "button " << c.button;
    EXPECT_EQ(s.Difficulty, c.difficulty) << "button " << c.button;
    EXPECT_EQ(s.MenuButtonState[c.button], 2) << "button " << c.button;
  }
}

TEST_F(ScreenFlowTest, TopScoresOpenOnTheTabOfTheChosenMode) {
  for (int mode = 1; mode <= 3; ++mode) {
    game->ReturnToMainMenu();
    // Buttons 1 to 3 choose the mode of the same number, so the loop variable serves as button and
    // as expected tab.
    ClickButton(mode);
    ClickButton(OptionsButton);
    ClickButton(24);
    ASSERT_EQ(s.ScreenId, TopScoresScreen);
    for (int tab = 1; tab <= 3; ++tab) EXPECT_EQ(s.ModeTab[tab], tab == mode ? 2 : 0) << mode;
  }
}

TEST_F(ScreenFlowTest, AStuckPuzzleEntersItsScoreByTimerOrByKey) {
  struct Way {
    const char* name;
    std::function<void()> act;
  } ways[] = {{"the timer", [&] { RunUntil([&] { return s.ScreenId == GameOverScreen; }, 400); }},
              {"a key", [&] { Key('A'); }}};
  // Difficulty is set before StartPlaying because level and difficulty together name the file:
  // level 4 at difficulty 2 reads 4_2.txt. Its alternating 1 2 1 2 gives no equal neighbours, so
  // the puzzle is stuck from the start.
  s.Difficulty = 2;
  WriteFile("Data\\4_2.txt", "1 2 1 2\n");
  int score = 700;
  for (const Way& way : ways) {
    game->ReturnToMainMenu();
    StartPlaying(kPuzzle, 4);
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == NoMovesPanel; }, 200));
    RunFrames(3);
    // Raised for each way, 701 for the timer and 702 for the key. The second score must then take
    // the first row from the first, and an entry left by the earlier way can't pass for it.
    s.Score = ++score;
    way.act();
    EXPECT_EQ(s.ScreenId, GameOverScreen) << way.name;
    // Puzzle scores go six tables further on than the Action scores, which stand at Variant
    // itself.
    EXPECT_STREQ(s.ScoreTables[s.Variant + 6].Entries[1].Score, std::to_string(score).c_str())
        << way.name;
  }
}

TEST_F(ScreenFlowTest, EveryReachedCellOfTheLevelGridStartsItsLevelFromItsUpperPart) {
  // Progress 50 opens all the cells, so a click that starts nothing is refused for its place and
  // not for a locked level.
  std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "50");
  struct Case {
    int cell, dx, dy;
    bool starts;
  } cases[] = {{0, 1, 1, true},  {0, 49, 55, true},  {0, 25, 56, false},
               {9, 1, 30, true}, {10, 1, 1, true},   {27, 48, 54, true},
               {49, 1, 1, true}, {49, 49, 30, true}, {49, 25, 60, false}};
  for (const Case& c : cases) {
    game->ReturnToMainMenu();
    ClickButton(StartGameButton);
    ASSERT_EQ(s.ScreenId, ChooseLevelScreen);
    // Cells are 50 wide and 70 high, ten to a row, from 70, 80. Cell 27 is column 7 of row 2, so
    // its offset 48, 54 lands on 468, 274 and starts level 28. Of the 70 rows of a cell, offset 55
    // still starts the level and 56 does not.
    const int x = 50 * (c.cell % 10) + 70 + c.dx;
    const int y = 70 * (c.cell / 10) + 80 + c.dy;
    ClickAt(x, y);
    if (c.starts) {
      EXPECT_EQ(s.ScreenId, LevelIntro) << "cell " << c.cell << " at " << x << "," << y;
      EXPECT_EQ(s.CurrentLevel, c.cell + 1) << "cell " << c.cell;
      // Main menu, level grid and intro: the intro is pushed on top of the grid.
      EXPECT_EQ(s.StackTop, 3);
    } else {
      EXPECT_EQ(s.ScreenId, ChooseLevelScreen) << "cell " << c.cell << " at " << x << "," << y;
    }
  }
}

// The pictures of the end of a game stay for their time on the game's clock, then the
// results follow.
TEST_F(ScreenFlowTest, EndPicturesStayTheirTimeBeforeTheResults) {
  struct Case {
    int panel, results;
    uint32_t stayMs;
  } cases[] = {{GameOverPanel, GameOverScreen, 2000},
               {GameCompletePanel, GameCompleteScreen, 2000}};
  for (const Case& c : cases) {
    StartPlaying(kAction, 2);
    game->ReplaceScreen(c.panel);
    // Set by hand because ReplaceScreen puts the panel up without a game having ended. The frame
    // that follows lets the panel take note of it before the start time is read.
    s.ResultJustEntered = true;
    RunFrame();
    const uint32_t start = platform.GetTickCount();
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == c.results; }, 400));
    // The unsigned difference stays right even if the tick count wraps round between the two
    // readings.
    const uint32_t stayed = platform.GetTickCount() - start;
    EXPECT_GE(stayed, c.stayMs) << c.panel;
    // The picture may overstay by at most 30 ms, which leaves room for the change to fall on a
    // frame.
    EXPECT_LE(stayed, c.stayMs + 30) << c.panel;
    game->ReturnToMainMenu();
  }
  // A stuck Puzzle's panel stays 1.5 s.
  s.Difficulty = 2;
  WriteFile("Data\\4_2.txt", "1 2 1 2\n");
  StartPlaying(kPuzzle, 4);
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == NoMovesPanel; }, 200));
  const uint32_t start = platform.GetTickCount();
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == GameOverScreen; }, 400));
  const uint32_t stayed = platform.GetTickCount() - start;
  EXPECT_GE(stayed, 1500u);
  EXPECT_LE(stayed, 1560u);
}

}  // namespace
}  // namespace quellmar
