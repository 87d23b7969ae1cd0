// Alt+Enter, as the platform delivers it (a system key, WM_SYSKEYDOWN with VK_RETURN), does
// what the options screen's display-switch button does, on the screens where it acts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "audio/SoundFiles.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kDisplaySwitchButton = 27;

// What a switch leaves behind.
struct Outcome {
  bool windowed;
  bool windowedForm;
  // Counted from the end of StartOn, as clicks is, so a single switch gives 1 however many windows
  // the setup made.
  int windowsCreated;
  int clicks;
  // The eighth line of the settings file as text: "1" while windowed, "0" once switched to full
  // screen.
  std::string settingsLine8;
  int screen;
};

class DisplaySwitchKeyTest : public GameFixture {
 protected:
  // A started program in a window, with its pictures and sounds, on the given screen.
  void StartOn(int screen) {
    // Tests call this more than once, so the whole start is repeated and each run begins windowed,
    // whatever the run before left.
    RestartProcess();
    CopyPictures(QUELLMAR_GAME_DIR);
    s.AppActive = true;
    s.Windowed = true;
    s.FirstInitPending = true;
    s.ScreenId = LoadingScreen;
    platform.CreateGameWindow(true);
    game->InitGraphicsAndSound();
    game->LoadAllImages();
    s.FirstInitPending = false;
    // Set directly once loading is over, so the screen under test is current without any of the
    // steps that normally lead to it.
    s.ScreenId = screen;
    // Taken last, so that the window created above and any click during the start stay out of the
    // differences in Result.
    windowsBefore = platform.WindowsCreated();
    clicksBefore = Clicks();
  }

  void PressAltEnter(bool autoRepeat = false) { Key(plat::VK_RETURN, true, autoRepeat); }

  std::string SettingsLine8() {
    std::istringstream settings(ReadFile("Data\\GameState.txt"));
    std::string line;
    for (int i = 0; i < 8; ++i) std::getline(settings, line);
    return line;
  }

  Outcome Result() {
    game->SavePlayerData();
    const std::string line = SettingsLine8();
    return Outcome{s.Windowed,
                   platform.WindowedForm(),
                   platform.WindowsCreated() - windowsBefore,
                   Clicks() - clicksBefore,
                   line,
                   s.ScreenId};
  }

  int windowsBefore = 0;
  int clicksBefore = 0;
};

TEST_F(DisplaySwitchKeyTest, OnTheOptionsScreenTheKeyDoesWhatTheButtonDoes) {
  StartOn(OptionsScreen);
  Click(CenterX(kDisplaySwitchButton), CenterY(kDisplaySwitchButton));
  const Outcome button = Result();
  // Stops here if the button did nothing, since two runs without effect would compare equal below.
  ASSERT_FALSE(button.windowed) << "the button switched to full screen";
  ASSERT_EQ(button.clicks, 1) << "with its click";

  StartOn(OptionsScreen);
  PressAltEnter();
  const Outcome key = Result();
  EXPECT_EQ(key.windowed, button.windowed);
  EXPECT_EQ(key.windowedForm, button.windowedForm);
  EXPECT_EQ(key.windowsCreated, button.windowsCreated);
  EXPECT_EQ(key.clicks, button.clicks);
  EXPECT_EQ(key.settingsLine8, button.settingsLine8);
  EXPECT_EQ(key.screen, button.screen);

  PressAltEnter();  // and back
  EXPECT_TRUE(s.Windowed);
  EXPECT_TRUE(platform.WindowedForm());
}

struct ScreenCase {
  const char* name;
  int screen;
  bool switches;
};

TEST_F(DisplaySwitchKeyTest, TheKeySwitchesWhereTheDisplayCanBeRebuilt) {
  const ScreenCase cases[] = {
      {"main menu", MainMenu, true},          {"play", PlayScreen, true},
      {"pause", PauseScreen, true},           {"top scores", TopScoresScreen, true},
      {"loading", LoadingScreen, false},      {"start picture", StartScreen, false},
      {"name entry", NewPlayerDialog, false}, {"quit dialog", QuitDialog, false},
  };
  for (const ScreenCase& c : cases) {
    StartOn(c.screen);
    PressAltEnter();
    if (c.switches) {
      // Read ahead of Result, whose own save would hide a switch that had not written the file.
      EXPECT_EQ(SettingsLine8(), "0") << c.name << ": saved as it changed";
    }
    const Outcome outcome = Result();
    // StartOn leaves the game windowed, so full screen here means the key acted: the main menu
    // expects one new window and "0", the quit dialog none and "1".
    EXPECT_EQ(!outcome.windowed, c.switches) << c.name;
    EXPECT_EQ(outcome.windowsCreated, c.switches ? 1 : 0) << c.name;
    EXPECT_EQ(outcome.settingsLine8, c.switches ? "0" : "1") << c.name;
    EXPECT_EQ(outcome.screen, c.screen) << c.name;
  }
}

// Only the first press of a held Alt+Enter counts, and Enter alone is no switch.
TEST_F(DisplaySwitchKeyTest, OnlyAFreshAltEnterSwitches) {
  StartOn(MainMenu);
  PressAltEnter(true);
  EXPECT_TRUE(s.Windowed) << "an auto-repeat";
  Key(plat::VK_RETURN);
  EXPECT_TRUE(s.Windowed) << "Enter without Alt";
  Key('P', true);
  EXPECT_TRUE(s.Windowed) << "Alt with another key";
  // Catches a press that rebuilt the window yet left Windowed true, which the checks above would
  // miss.
  EXPECT_EQ(platform.WindowsCreated(), windowsBefore);
}

}  // namespace
}  // namespace quellmar
