// The player list driven through the window procedure: what a choice left without OK, an
// added or a deleted player leave for the next run, and the Delete player button that is not
// offered for the last player.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr const char* kRosterFile = "Data\\VazezPlayer.txt";
constexpr const char* kSettingsFile = "Data\\GameState.txt";

// A player line whose first progress field (Action, easy) holds the given level.
std::string PlayerLine(const std::string& name, int level) {
  std::string line = std::to_string(name.size()) + "!" + name + "!" + std::to_string(level) + "!";
  for (int k = 2; k <= kProgressFields; ++k) line += "0!";
  return line + "\n";
}

class PlayerListChoiceTest : public GameFixture {
 protected:
  void ClickButton(int button) {
    Press(CenterX(button), CenterY(button));
    Release(CenterX(button), CenterY(button));
  }
  void ClickRow(int row) {
    Press(300, 32 * row + 100);
    Release(300, 32 * row + 100);
  }
  // A new run of the program up to its main menu, with the player's files read.
  void StartUp() {
    RestartProcess();
    game->LoadSettings();
    game->LoadStartupData();
    game->ResetScreenStack(MainMenu);
    s.DisplayReady = true;
    s.AppActive = true;
  }
  void CloseWindow() {
    game->WindowProc(plat::WM_CLOSE, 0, 0);
    ASSERT_TRUE(s.QuitRequested);
  }
};

// Whatever the player list was left with when the game closed, the next run's menu names
// the player whose progress it shows and raises: the selection and the current player never
// part.
TEST_F(PlayerListChoiceTest, TheNextRunShowsAndKeepsProgressForTheSamePlayer) {
  struct Case {
    const char* name;
    std::function<void()> onPlayerList;
    const char* wantCurrent;
  } cases[] = {
      {"another row highlighted, closed without OK", [&] { ClickRow(2); }, "Bob"},
      {"another row chosen with OK, then closed",
       [&] {
         ClickRow(2);
         ClickButton(PlayerOkButton);
       },
       "Cid"},
      {"a player added, closed without OK",
       [&] {
         ClickButton(NewPlayerButton);
         Type("dee");
         ClickButton(YesButton);
         ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
       },
       "Bob"},
      {"the current player deleted, closed without OK",
       [&] {
         ClickButton(DeletePlayerButton);
         ClickButton(YesButton);
         ASSERT_EQ(s.PlayerCount, 2);
       },
       "Ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(kRosterFile, PlayerLine("Ann", 3) + PlayerLine("Bob", 5) + PlayerLine("Cid", 7));
    WriteFile(kSettingsFile, "1\n1\nBob\n1\n1\n40\n50\n1\n");
    StartUp();
    ASSERT_STREQ(s.CurrentPlayerName, "Bob");
    ClickButton(ChoosePlayerButton);
    ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
    c.onPlayerList();
    CloseWindow();

    StartUp();
    EXPECT_STREQ(s.CurrentPlayerName, c.wantCurrent) << "the name the menu shows";
    EXPECT_STREQ(s.Players[s.RosterTop + s.RosterRow].Name, c.wantCurrent) << "the selection";
    game->RecordLevelReached(9);
    for (int i = 1; i <= s.PlayerCount; ++i) {
      const bool current = std::strcmp(s.Players[i].Name, c.wantCurrent) == 0;
      EXPECT_EQ(std::strcmp(s.Players[i].LevelProgress[1], "9") == 0, current)
          << "progress of " << s.Players[i].Name;
    }
  }
}

// Deleting is not offered while one player is left: the button neither lights nor clicks
// nor opens the question. With two players it does all three.
TEST_F(PlayerListChoiceTest, DeletePlayerIsOfferedOnlyWhileAnotherPlayerRemains) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    game->LoadRoster();  // no file: one player "PLAYER"
    if (players == 2) game->AddPlayer("ANNA");
    game->ResetScreenStack(MainMenu);
    ClickButton(ChoosePlayerButton);
    ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
    MoveMouse(5, 5);
    RunFrames(2);
    platform.ClearSoundCalls();
    MoveMouse(CenterX(DeletePlayerButton), CenterY(DeletePlayerButton));
    RunFrames(2);
    EXPECT_EQ(s.Lit.Buttons[DeletePlayerButton], players > 1) << "lit";
    Press(CenterX(DeletePlayerButton), CenterY(DeletePlayerButton));
    EXPECT_EQ(s.PlayerButtonState[DeletePlayerButton - PlayerOkButton], players > 1 ? 1 : 0)
        << "pressed";
    RunFrames(1);
    Release(CenterX(DeletePlayerButton), CenterY(DeletePlayerButton));
    EXPECT_EQ(s.ScreenId, players > 1 ? RemovePlayerDialog : ChoosePlayerScreen);
    EXPECT_EQ(Clicks(), players > 1 ? 1 : 0) << "the release clicks";
    EXPECT_EQ(s.PlayerCount, players);
  }
}

}  // namespace
}  // namespace quellmar
