// A button acts on its release: pressed and then let go somewhere else, it shows its plain
// look again and does nothing, on every screen that has buttons (the main menu's Quit alone
// keeps its pressed look until a release over it).
#include <gtest/gtest.h>

#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ButtonReleaseTest : public GameFixture {
 protected:
  ButtonReleaseTest() {
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    game->LoadRoster();
  }
};

TEST_F(ButtonReleaseTest, APressLetGoOutsideItsButtonLeavesItUnpressedAndTheScreenAsItWas) {
  struct Case {
    const char* name;
    int screen;
    int button;
    int* pressedState;
  };
  const std::vector<Case> cases = {
      {"credits OK", CreditsScreen, CreditsOkButton, &s.CreditsButtonState},
      {"top scores Back", TopScoresScreen, TopScoresBackButton, &s.TopScoresButtonState},
      {"help OK", HelpScreen, HelpOkButton, &s.HelpButtonState[0]},
      {"help Up", HelpScreen, HelpUpButton, &s.HelpButtonState[1]},
      {"help Down", HelpScreen, HelpDownButton, &s.HelpButtonState[2]},
      {"options Top scores", OptionsScreen, TopScoresButton, &s.OptionButtonState[0]},
      {"options Credits", OptionsScreen, CreditsButton, &s.OptionButtonState[1]},
      {"options OK", OptionsScreen, OptionsOkButton, &s.OptionButtonState[2]},
      {"player list OK", ChoosePlayerScreen, PlayerOkButton, &s.PlayerButtonState[0]},
      {"player list New player", ChoosePlayerScreen, NewPlayerButton, &s.PlayerButtonState[1]},
      {"quit dialog Yes", QuitDialog, YesButton, &s.DialogButtonState[0]},
      {"quit dialog No", QuitDialog, NoButton, &s.DialogButtonState[1]},
      {"main menu Start game", MainMenu, StartGameButton, &s.MenuButtonState[StartGameButton]},
  };
  for (const Case& c : cases) {
    game->ResetScreenStack(MainMenu);
    if (c.screen != MainMenu) game->PushScreen(c.screen);
    Press(CenterX(c.button), CenterY(c.button));
    EXPECT_NE(*c.pressedState, 0) << c.name << ": the press shows the pressed look";
    Release(5, 5);
    EXPECT_EQ(*c.pressedState, 0) << c.name << ": let go elsewhere, the button is plain again";
    EXPECT_EQ(s.ScreenId, c.screen) << c.name << ": and did nothing";
  }
}

}  // namespace
}  // namespace quellmar
