// The SDL back end's input, fed into a real game: SDL events as SDL reports them become
// messages through the back end's own translation, and the game's window procedure reads
// them. A fault at either end, or a disagreement between the two on where a value sits in a
// message, shows in what the game does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/tests/SdlEvents.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

namespace ev = sdl_events;

class SdlInputToGameTest : public GameFixture {
 protected:
  // The event as the SDL platform hands it on (pointer positions already in frame pixels),
  // then every message it became dispatched.
  void Feed(const SDL_Event& event) {
    std::deque<plat::Message> queue;
    plat::TranslateEvent(event, held, queue);
    for (const plat::Message& m : queue) platform.Post(m);
    platform.DispatchPending();
  }
  void FeedKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = 0, Uint8 repeat = 0) {
    Feed(ev::KeyEvent(SDL_KEYDOWN, key, scancode, mod, repeat));
    Feed(ev::KeyEvent(SDL_KEYUP, key, scancode, mod));
  }
  // A key that types, as SDL reports it: the key press, then the text it typed.
  void FeedTypedKey(SDL_Keycode key, SDL_Scancode scancode, const char* text, Uint16 mod = 0) {
    Feed(ev::KeyEvent(SDL_KEYDOWN, key, scancode, mod));
    Feed(ev::Text(text));
    Feed(ev::KeyEvent(SDL_KEYUP, key, scancode, mod));
  }
  plat::HeldKeys held;
};

// Over the Options button (421-550 across, 344-410 down): a point whose x and y, taken the
// other way round, lie on no button.
constexpr int kOverOptionsX = 485;
constexpr int kOverOptionsY = 377;

TEST_F(SdlInputToGameTest, ThePointerLightsAButtonAndAClickOnItActs) {
  Feed(ev::Motion(kOverOptionsX, kOverOptionsY));
  RunFrame();
  EXPECT_EQ(s.MouseX, kOverOptionsX);
  EXPECT_EQ(s.MouseY, kOverOptionsY);
  EXPECT_TRUE(s.Lit.Buttons[OptionsButton]) << "the pointer lights the button";
  Feed(ev::Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kOverOptionsX, kOverOptionsY));
  EXPECT_EQ(s.MenuButtonState[OptionsButton], 1) << "pressed";
  EXPECT_EQ(s.ScreenId, MainMenu) << "buttons act on release";
  Feed(ev::Motion(kOverOptionsX + 3, kOverOptionsY + 2, SDL_BUTTON_LMASK));
  Feed(ev::Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, kOverOptionsX + 3, kOverOptionsY + 2));
  EXPECT_EQ(s.ScreenId, OptionsScreen);
}

TEST_F(SdlInputToGameTest, TheWheelStepsThePlayerListAndTheHelpBothWays) {
  s.ScreenId = ChoosePlayerScreen;
  s.PlayerCount = 10;
  s.RosterTop = 1;
  s.RosterRow = 0;
  Feed(ev::Motion(300, 200));
  Feed(ev::Wheel(-1));  // towards the player: down the list
  EXPECT_EQ(s.RosterRow, 1);
  Feed(ev::Wheel(-3));
  EXPECT_EQ(s.RosterRow, 4) << "each notch steps once";
  Feed(ev::Wheel(2));
  EXPECT_EQ(s.RosterRow, 2);

  s.ScreenId = HelpScreen;
  s.HelpScroll = 0;
  Feed(ev::Wheel(-2));
  EXPECT_EQ(s.HelpScroll, 20);
  Feed(ev::Wheel(1));
  EXPECT_EQ(s.HelpScroll, 10);
}

TEST_F(SdlInputToGameTest, PPausesAndTheArrowKeysStepTheLists) {
  EnterPlayScreen();
  FeedKey(SDLK_p, SDL_SCANCODE_P);
  EXPECT_EQ(s.ScreenId, PauseScreen);
  FeedKey(SDLK_p, SDL_SCANCODE_P, KMOD_LSHIFT);
  EXPECT_EQ(s.ScreenId, PlayScreen);

  s.ScreenId = ChoosePlayerScreen;
  s.PlayerCount = 10;
  s.RosterTop = 1;
  s.RosterRow = 0;
  FeedKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
  Feed(ev::KeyEvent(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN, 0, 1));  // held: repeats
  EXPECT_EQ(s.RosterRow, 2);
  FeedKey(SDLK_UP, SDL_SCANCODE_UP);
  EXPECT_EQ(s.RosterRow, 1);

  s.ScreenId = HelpScreen;
  s.HelpScroll = 0;
  FeedKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_EQ(s.HelpScroll, 10);
}

TEST_F(SdlInputToGameTest, AltEnterSwitchesTheDisplayOncePerPress) {
  OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
  s.FirstInitPending = false;
  s.ScreenId = MainMenu;
  FeedKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(s.Windowed) << "Enter alone";
  Feed(ev::KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
  EXPECT_FALSE(s.Windowed);
  EXPECT_FALSE(platform.WindowedForm());
  for (int i = 0; i < 3; ++i) {
    Feed(ev::KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 1));
  }
  EXPECT_FALSE(s.Windowed) << "holding the keys switches no further";
  Feed(ev::KeyEvent(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));  // let go
  FeedKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT);
  EXPECT_TRUE(s.Windowed);
  EXPECT_TRUE(platform.WindowedForm());
}

// Typed as a player types it: key presses with their text, cursor and function keys
// between them, a refused character, Backspace and Enter.
TEST_F(SdlInputToGameTest, TypingANameTakesTheTextAndNotTheKeys) {
  game->LoadRoster();
  game->PushScreen(ChoosePlayerScreen);
  game->PushScreen(NewPlayerDialog);
  const int players = s.PlayerCount;
  const int clicks = Clicks();
  FeedTypedKey(SDLK_z, SDL_SCANCODE_Z, "z");
  FeedTypedKey(SDLK_o, SDL_SCANCODE_O, "O", KMOD_LSHIFT);
  for (auto [key, scancode] : {std::pair{SDLK_LEFT, SDL_SCANCODE_LEFT},
                               {SDLK_HOME, SDL_SCANCODE_HOME},
                               {SDLK_DELETE, SDL_SCANCODE_DELETE},
                               {SDLK_KP_1, SDL_SCANCODE_KP_1},
                               {SDLK_F1, SDL_SCANCODE_F1},
                               {SDLK_F12, SDL_SCANCODE_F12}}) {
    FeedKey(key, scancode);
  }
  FeedTypedKey(SDLK_1, SDL_SCANCODE_1, "!", KMOD_LSHIFT);
  Feed(ev::Text("\xC3\xA9"));  // from a dead key or an input method, without a key press
  EXPECT_STREQ(s.NewPlayerName, "ZO");
  EXPECT_EQ(Clicks() - clicks, 2) << "the refused \"!\" and the refused letter";
  FeedTypedKey(SDLK_e, SDL_SCANCODE_E, "e");
  FeedTypedKey(SDLK_KP_7, SDL_SCANCODE_KP_7, "7");
  FeedKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  FeedTypedKey(SDLK_SPACE, SDL_SCANCODE_SPACE, " ");
  FeedTypedKey(SDLK_PERIOD, SDL_SCANCODE_PERIOD, ".");
  FeedKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
  ASSERT_EQ(s.PlayerCount, players + 1);
  EXPECT_STREQ(s.Players[1].Name, "ZOE .");
}

}  // namespace
}  // namespace quellmar
