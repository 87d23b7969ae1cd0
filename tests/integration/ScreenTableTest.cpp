// What each screen's row of the screen table decides: where a level that cannot start goes
// back to, which buttons a screen presses and lets go, that drawing a screen changes nothing,
// and where the super bonus number shows.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "screens/ScreenTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ScreenTableTest : public GameFixture {
 protected:
  // The history of screens, bottom first.
  void SetStack(std::initializer_list<int> screens) {
    bool first = true;
    for (int screen : screens) {
      if (first) {
        game->ResetScreenStack(screen);
      } else {
        game->PushScreen(screen);
      }
      first = false;
    }
  }
};

// A level that cannot start leaves every screen of the game, however deep, for the screen the
// game was started from; a history of nothing but the game's screens leads to the main menu.
TEST_F(ScreenTableTest, ALevelThatCannotStartLeavesEveryScreenOfTheGame) {
  for (int gameScreen :
       {PlayScreen, PauseScreen, NewGameDialog, QuitDialog, LevelIntro, LevelUpPanel, GameOverPanel,
        NoMovesPanel, GameCompletePanel, GameOverScreen, GameCompleteScreen}) {
    SetStack({MainMenu, ChooseLevelScreen, PlayScreen, gameScreen});
    game->AbandonLevelStart();
    EXPECT_EQ(s.ScreenId, ChooseLevelScreen) << gameScreen;
    EXPECT_EQ(s.StackTop, 2) << gameScreen;

    SetStack({PlayScreen, gameScreen});
    game->AbandonLevelStart();
    EXPECT_EQ(s.ScreenId, MainMenu) << gameScreen;
    EXPECT_EQ(s.StackTop, 1) << gameScreen;
  }
  for (int menuScreen :
       {MainMenu, HelpScreen, ChoosePlayerScreen, NewPlayerDialog, RemovePlayerDialog,
        OptionsScreen, TopScoresScreen, CreditsScreen, ChooseLevelScreen}) {
    SetStack({MainMenu, menuScreen, LevelIntro});
    game->AbandonLevelStart();
    EXPECT_EQ(s.ScreenId, menuScreen) << menuScreen;
    EXPECT_EQ(s.StackTop, 2) << menuScreen;
  }
}

// Every button shows pressed while the button is held over it, and no longer once it is let
// go, on the screen it belongs to.
TEST_F(ScreenTableTest, EachScreensButtonsArePressedAndLetGoOnTheirOwnScreen) {
  struct Case {
    int screen;
    int button;
    std::function<int&(GameState&)> look;
  };
  const std::vector<Case> cases = {
      {MainMenu, ChoosePlayerButton, [](GameState& g) -> int& { return g.MenuButtonState[0]; }},
      {MainMenu, HowToPlayButton,
       [](GameState& g) -> int& { return g.MenuButtonState[HowToPlayButton]; }},
      {MainMenu, OptionsButton,
       [](GameState& g) -> int& { return g.MenuButtonState[OptionsButton]; }},
      {HelpScreen, HelpOkButton, [](GameState& g) -> int& { return g.HelpButtonState[0]; }},
      {HelpScreen, HelpUpButton, [](GameState& g) -> int& { return g.HelpButtonState[1]; }},
      {HelpScreen, HelpDownButton, [](GameState& g) -> int& { return g.HelpButtonState[2]; }},
      {ChoosePlayerScreen, PlayerOkButton,
       [](GameState& g) -> int& { return g.PlayerButtonState[0]; }},
      {ChoosePlayerScreen, PlayerUpButton,
       [](GameState& g) -> int& { return g.PlayerButtonState[3]; }},
      {ChoosePlayerScreen, PlayerDownButton,
       [](GameState& g) -> int& { return g.PlayerButtonState[4]; }},
      {RemovePlayerDialog, NoButton, [](GameState& g) -> int& { return g.DialogButtonState[1]; }},
      {NewGameDialog, NoButton, [](GameState& g) -> int& { return g.DialogButtonState[1]; }},
      {OptionsScreen, TopScoresButton, [](GameState& g) -> int& { return g.OptionButtonState[0]; }},
      {OptionsScreen, CreditsButton, [](GameState& g) -> int& { return g.OptionButtonState[1]; }},
      {OptionsScreen, OptionsOkButton, [](GameState& g) -> int& { return g.OptionButtonState[2]; }},
      {TopScoresScreen, TopScoresBackButton,
       [](GameState& g) -> int& { return g.TopScoresButtonState; }},
      {CreditsScreen, CreditsOkButton, [](GameState& g) -> int& { return g.CreditsButtonState; }},
      {GameOverScreen, MainMenuButton, [](GameState& g) -> int& { return g.EndButtonState[0]; }},
      {GameCompleteScreen, MainMenuButton,
       [](GameState& g) -> int& { return g.EndButtonState[0]; }},
  };
  s.PlayerCount = 3;
  for (int i = 1; i <= s.PlayerCount; ++i) std::strcpy(s.Players[i].Name, "ANN");
  for (const Case& c : cases) {
    s.RosterTop = 1;
    s.RosterRow = 0;
    SetStack({MainMenu, OptionsScreen, c.screen});
    Press(CenterX(c.button), CenterY(c.button));
    EXPECT_EQ(c.look(s), 1) << "screen " << c.screen << ", button " << c.button << " held";
    Release(CenterX(c.button), CenterY(c.button));
    EXPECT_EQ(c.look(s), 0) << "screen " << c.screen << ", button " << c.button << " let go";
  }
}

class ScreenDrawingTest : public ScreenTableTest {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  }

  // Every drawing step of the screen now shown, in the frame's order.
  void DrawAll() {
    const ScreenRow& row = ScreenRowOf(s.ScreenId);
    game->DrawScreen();
    game->DrawScreenButtons();
    if (row.drawBoard != nullptr) (game.get()->*row.drawBoard)();
    game->DrawOverlay();
    if (row.drawTop != nullptr) (game.get()->*row.drawTop)();
  }

  std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> bytes(sizeof(GameState));
    std::memcpy(bytes.data(), &s, sizeof(GameState));
    return bytes;
  }
};

// The drawing of every screen, with the pointer over its buttons and the click armed, leaves
// every field as the update steps left it (but the drawing's own copy of the frame) and
// makes no sound.
TEST_F(ScreenDrawingTest, DrawingAScreenChangesNothingAndMakesNoSound) {
  for (int screen = StartScreen; screen <= ChooseLevelScreen; ++screen) {
    for (int button : {ChoosePlayerButton, PauseBorderButton, HelpUpButton, PlayerOkButton,
                       YesButton, CreditsButton, TopScoresBackButton, PlayAgainButton}) {
      EnterPlayScreen();
      SetBoard({"0011223344556.", "01234560123456"});
      SetStack({MainMenu, PlayScreen, screen});
      s.SuperBonusShown = true;
      std::strcpy(s.SuperBonusText, "100");
      s.HintIdle = true;
      s.ModeTab[1] = 2;
      s.MouseX = CenterX(button);
      s.MouseY = CenterY(button);
      s.ClickSoundArmed = true;
      s.OverButton = false;
      s.Lit = PointerLights{};
      game->UpdateScreenButtons();
      game->UpdateOverlay();
      const ScreenRow& row = ScreenRowOf(s.ScreenId);
      if (row.updateTop != nullptr) (game.get()->*row.updateTop)();
      s.ClickSoundArmed = true;
      const std::vector<unsigned char> before = Bytes();
      const FrameCopyChanges changes = s.FrameCopyChanged;
      const size_t sounds = platform.SoundCalls().size();
      DrawAll();
      s.FrameCopyChanged = changes;  // the drawing's own cache
      EXPECT_TRUE(Bytes() == before) << "screen " << screen << ", pointer on button " << button;
      EXPECT_EQ(platform.SoundCalls().size(), sounds) << "screen " << screen;
    }
  }
}

// The super bonus number shows over play and over the level-won panel (the rank announcement
// among them), and rises there; the stuck Puzzle board's panel hides it.
TEST_F(ScreenDrawingTest, TheSuperBonusShowsOverPlayAndTheLevelWonPanel) {
  const struct {
    int screen;
    bool shown;
  } cases[] = {{PlayScreen, true}, {LevelUpPanel, true}, {NoMovesPanel, false}};
  auto leftPanel = [&] {
    std::vector<uint32_t> pixels;
    for (int y = 40; y < 110; ++y) {
      for (int x = 0; x < 190; ++x) pixels.push_back(game->Back()->Pixel(x, y));
    }
    return pixels;
  };
  for (const auto& c : cases) {
    EnterPlayScreen();
    s.GameMode = kStrategy;
    SetBoard({"01234560123456"});
    game->ReplaceScreen(c.screen);
    s.RankShowing = c.screen == LevelUpPanel;  // the panel holds still while it shows
    s.EndPanelStage = 4;
    s.SuperBonusShown = false;
    game->FrameUpdate();
    game->FrameUpdate();
    const std::vector<uint32_t> without = leftPanel();
    s.SuperBonusShown = true;
    std::strcpy(s.SuperBonusText, "100");
    s.SuperBonusX = 150;
    s.SuperBonusY = 70;
    s.SuperBonusAge = 0;
    game->FrameUpdate();
    EXPECT_EQ(leftPanel() != without, c.shown) << "screen " << c.screen;
    RunFrame(20);
    EXPECT_EQ(s.SuperBonusY < 70, c.shown) << "screen " << c.screen << ": it rises";
  }
}

}  // namespace
}  // namespace quellmar
