// The first start: the new-player dialog opens once over the main menu with the system's
// name for the player typed in and selected; answered either way, it never opens again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr const char* kRosterFile = "Data\\VazezPlayer.txt";

class FirstStartTest : public GameFixture {
 protected:
  FirstStartTest() { std::filesystem::remove(root + "/Data/Preferences.txt"); }

  // A new run of the program up to its start picture, left by a click, and then as long as
  // the menu ignores the rest of that click and a little more.
  void StartAndLeaveStartPicture() {
    RestartProcess();
    game->LoadSettings();
    game->LoadStartupData();
    game->ResetScreenStack(StartScreen);
    s.DisplayReady = true;
    s.AppActive = true;
    Release(5, 475);
    ASSERT_EQ(s.ScreenId, MainMenu);
    RunFrame();
    EXPECT_EQ(s.ScreenId, MainMenu) << "not while the menu ignores the rest of the click";
    RunFrames(40);
  }
  bool DialogOverMenu() const {
    return s.ScreenId == NewPlayerDialog && s.StackTop >= 2 &&
           s.ScreenStack[s.StackTop - 1] == MainMenu;
  }
  void ClickButton(int button) {
    Press(CenterX(button), CenterY(button));
    Release(CenterX(button), CenterY(button));
  }
};

TEST_F(FirstStartTest, TheDialogOffersTheSystemNameCutToWhatANameHolds) {
  struct Case {
    const char* userName;
    const char* offered;
  } cases[] = {
      {"ann", "ANN"},
      {"jo!hn.smith-long", "JOHN.SMITH-"},  // "!" dropped, then cut to 11 characters
      {"abcdefghijklmn", "ABCDEFGHIJK"},
      {"\xc3\xa9mile o'hara", "MILE O'HARA"},  // "é" is no character of a name
      {"", ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(root + "/Data/Preferences.txt");
    platform.SetUserName(c.userName);
    StartAndLeaveStartPicture();
    ASSERT_TRUE(DialogOverMenu()) << c.userName;
    EXPECT_STREQ(s.NewPlayerName, c.offered) << c.userName;
    EXPECT_EQ(s.NewPlayerNameSelected, c.offered[0] != '\0') << c.userName;
    Key(plat::VK_ESCAPE);
  }
}

// The offered name is selected: the first character typed replaces it, Backspace takes it
// whole; after that the name is typed as in any new-player dialog.
TEST_F(FirstStartTest, TypingReplacesTheOfferedName) {
  platform.SetUserName("ann");
  StartAndLeaveStartPicture();
  ASSERT_TRUE(DialogOverMenu());
  Type("bo");
  EXPECT_STREQ(s.NewPlayerName, "BO");
  Key(plat::VK_BACK);
  EXPECT_STREQ(s.NewPlayerName, "B") << "one character back once the selection is gone";

  RestartProcess();
  StartAndLeaveStartPicture();
  ASSERT_TRUE(DialogOverMenu());
  Type("!");
  EXPECT_STREQ(s.NewPlayerName, "ANN") << "a character a name cannot hold replaces nothing";
  Key(plat::VK_BACK);
  EXPECT_STREQ(s.NewPlayerName, "");
  Type("z");
  EXPECT_STREQ(s.NewPlayerName, "Z");
}

TEST_F(FirstStartTest, EnterMakesTheOfferedNameTheCurrentPlayerAndTheNextStartDoesNotAsk) {
  platform.SetUserName("ann");
  StartAndLeaveStartPicture();
  ASSERT_TRUE(DialogOverMenu());
  Key(plat::VK_RETURN);
  EXPECT_EQ(s.ScreenId, MainMenu);
  ASSERT_EQ(s.PlayerCount, 2);
  EXPECT_STREQ(s.CurrentPlayerName, "ANN");
  EXPECT_NE(ReadFile(kRosterFile).find("3!ANN!"), std::string::npos) << ReadFile(kRosterFile);
  EXPECT_NE(ReadFile("Data\\GameState.txt").find("\nANN\n"), std::string::npos);

  StartAndLeaveStartPicture();
  EXPECT_EQ(s.ScreenId, MainMenu) << "asked once only";
  EXPECT_STREQ(s.CurrentPlayerName, "ANN");
  EXPECT_EQ(s.PlayerCount, 2);
}

// Escape and No both keep PLAYER, and the answer is kept as Enter's is.
TEST_F(FirstStartTest, EscapeOrNoKeepsPlayerAndTheNextStartDoesNotAsk) {
  for (bool escape : {true, false}) {
    std::filesystem::remove(root + "/Data/Preferences.txt");
    platform.SetUserName("ann");
    StartAndLeaveStartPicture();
    ASSERT_TRUE(DialogOverMenu()) << escape;
    const int minimised = platform.MinimizeCount();
    if (escape) {
      Key(plat::VK_ESCAPE);
    } else {
      ClickButton(NoButton);
    }
    EXPECT_EQ(platform.MinimizeCount(), minimised) << escape << ": the game stays in view";
    EXPECT_EQ(s.ScreenId, MainMenu) << escape;
    EXPECT_EQ(s.PlayerCount, 1) << escape;
    EXPECT_STREQ(s.CurrentPlayerName, "PLAYER") << escape;

    StartAndLeaveStartPicture();
    EXPECT_EQ(s.ScreenId, MainMenu) << escape << ": answered, not asked again";
  }
}

// A run that ends with the question open has not answered it.
TEST_F(FirstStartTest, AQuestionLeftOpenIsAskedAgain) {
  platform.SetUserName("ann");
  StartAndLeaveStartPicture();
  ASSERT_TRUE(DialogOverMenu());
  game->Shutdown();
  StartAndLeaveStartPicture();
  EXPECT_TRUE(DialogOverMenu());
}

// A player of an earlier version, with players of their own, is never asked; a roster that
// could not be read (whose players the game cannot see) is not asked over either.
TEST_F(FirstStartTest, ARosterWithPlayersOfItsOwnOpensNoDialog) {
  platform.SetUserName("ann");
  std::string fields;
  for (int k = 1; k <= kProgressFields; ++k) fields += "0!";
  for (const std::string& roster :
       {"3!BOB!" + fields + "\n", "6!PLAYER!" + fields + "\n3!BOB!" + fields + "\n"}) {
    std::filesystem::remove(root + "/Data/Preferences.txt");
    WriteFile(kRosterFile, roster);
    StartAndLeaveStartPicture();
    EXPECT_EQ(s.ScreenId, MainMenu) << roster;
    EXPECT_NE(ReadFile("Data\\Preferences.txt").find("first-start-done = true"), std::string::npos)
        << roster << ": the question is answered for good";
  }

  std::filesystem::remove(root + "/Data/Preferences.txt");
  std::filesystem::remove(root + "/Data/VazezPlayer.txt");
  std::filesystem::create_directories(root + "/Data/VazezPlayer.txt");
  StartAndLeaveStartPicture();
  EXPECT_EQ(s.ScreenId, MainMenu) << "an unreadable roster";
  EXPECT_TRUE(s.FileUnreadable[0]);
}

}  // namespace
}  // namespace quellmar
