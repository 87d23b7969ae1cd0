// In a window, a pass of the main menu, the options or the pause whose frame's inputs did not
// change leaves the back buffer and the window as they are; whatever changes, the window must
// show exactly the frame a full drawing gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class HeldFrameTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    s.DrawingActive = true;
    std::snprintf(s.CurrentPlayerName, kTextField, "PLAYER");
  }
  void Show(int screen) {
    game->ReplaceScreen(MainMenu);
    if (screen == OptionsScreen) game->PushScreen(OptionsScreen);
    if (screen == PauseScreen) {
      LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
      StartPlaying(kAction);
      Tick();  // the back buffer holds a frame of play around the board
      game->TogglePause();
    }
    ASSERT_EQ(s.ScreenId, screen);
    PointAt(320, 470);  // over no button
  }
  void PointAt(int x, int y) {
    s.MouseX = x;
    s.MouseY = y;
  }
  void PointAtButton(int button) {
    const ButtonRect& b = kButtonTable[button];
    PointAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  // The pause animation's clock does not step within a case, whose passes take 20 ms.
  void HoldTheAnimation() { s.ClockLast[PauseAnimationClock] = platform.GetTickCount(); }
  void Tick() {
    platform.AdvanceMs(10);
    game->FrameTick();
  }
  template <typename PixelAt>
  static std::vector<uint32_t> Frame(PixelAt pixelAt) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(pixelAt(x, y));
    }
    return pixels;
  }
  std::vector<uint32_t> Window() {
    return Frame([&](int x, int y) { return platform.VisiblePixel(x, y); });
  }
  // The frame as a pass that draws everything gives it.
  std::vector<uint32_t> FullDrawing() {
    game->FrameUpdate();
    return Frame([&](int x, int y) { return game->Back()->Pixel(x, y); });
  }
};

struct Change {
  const char* name;
  std::function<void()> apply;
};

TEST_F(HeldFrameTest, TheWindowShowsTheFullDrawingWhateverChanges) {
  const int firstOption = TopScoresButton;
  struct Screen {
    int id;
    std::vector<Change> changes;
  } screens[] = {
      {MainMenu,
       {{"nothing", [] {}},
        {"the pointer onto Start game", [&] { PointAtButton(StartGameButton); }},
        {"the pointer onto Quit", [&] { PointAtButton(QuitButton); }},
        {"the pointer within a button", [&] { PointAt(s.MouseX + 3, s.MouseY + 2); }},
        {"the pointer off the buttons", [&] { PointAt(600, 20); }},
        {"Strategy chosen", [&] { s.MenuButtonState[2] = 2; }},
        {"Hard chosen", [&] { s.MenuButtonState[6] = 2; }},
        {"the choice undone", [&] { s.MenuButtonState[2] = 0; }},
        {"another player", [&] { std::snprintf(s.CurrentPlayerName, kTextField, "ANOTHER"); }},
        {"tight spacing", [&] { s.TightSpacing = !s.TightSpacing; }}}},
      {OptionsScreen,
       {{"nothing", [] {}},
        {"the pointer onto Top scores", [&] { PointAtButton(firstOption); }},
        {"Top scores pressed", [&] { s.OptionButtonState[0] = 1; }},
        {"the pointer onto the display button", [&] { PointAtButton(firstOption + 3); }},
        {"the display button pressed", [&] { s.OptionButtonState[3] = 1; }},
        {"the pointer onto OK", [&] { PointAtButton(OptionsOkButton); }},
        {"the buttons let go", [&] { s.OptionButtonState[0] = s.OptionButtonState[3] = 0; }},
        {"the music louder", [&] { s.MusicVolume += 40; }},
        {"the effects softer", [&] { s.EffectsVolume -= 40; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
      {PauseScreen,
       {{"nothing", [] {}},
        {"the animation's next picture", [&] { s.PauseFrame = (s.PauseFrame + 1) % 8; }},
        {"the pointer onto the pause button", [&] { PointAtButton(kFirstBorderButton); }},
        {"the pause button pressed", [&] { s.GameButtonState[0] = 1; }},
        {"the pointer onto Quit", [&] { PointAtButton(kFirstBorderButton + 2); }},
        {"the pause button let go", [&] { s.GameButtonState[0] = 0; }},
        {"a higher rank", [&] { s.CurrentRank = 4; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(testing::Message() << "screen " << screen.id);
    Show(screen.id);
    s.MusicVolume = s.EffectsVolume = 100;
    HoldTheAnimation();
    Tick();
    Tick();
    for (const Change& change : screen.changes) {
      HoldTheAnimation();
      change.apply();
      Tick();
      const std::vector<uint32_t> shown = Window();
      EXPECT_TRUE(shown == FullDrawing()) << "after " << change.name;
      Tick();  // the pass after a full drawing
      EXPECT_TRUE(Window() == shown) << "the pass after " << change.name;
    }
  }
}

// The window need not be sent the same frame again; the back buffer keeps it, so a mark left
// on it, where the screen draws, shows whether the pass drew.
TEST_F(HeldFrameTest, AnUnchangedPassDrawsNothingAndAChangedOneDrawsAll) {
  struct Case {
    int screen;
    int markX, markY;
    Change change;
  } cases[] = {
      {MainMenu, 0, 0, {"the pointer onto Options", [&] { PointAtButton(OptionsButton); }}},
      {OptionsScreen, 0, 0, {"the music louder", [&] { s.MusicVolume += 40; }}},
      {PauseScreen,
       300,
       100,
       {"the animation's next picture", [&] { s.PauseFrame = (s.PauseFrame + 1) % 8; }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen);
    Show(c.screen);
    HoldTheAnimation();
    Tick();
    const uint32_t mark = game->Back()->Pixel(c.markX, c.markY);
    game->Back()->SetPixel(c.markX, c.markY, mark ^ 0x1Fu);
    Tick();
    EXPECT_EQ(game->Back()->Pixel(c.markX, c.markY), mark ^ 0x1Fu) << "an unchanged pass";
    c.change.apply();
    Tick();
    EXPECT_EQ(game->Back()->Pixel(c.markX, c.markY), mark) << c.change.name << " draws all";
    s.AppActive = false;
    Tick();
    s.AppActive = true;
    game->Back()->SetPixel(c.markX, c.markY, mark ^ 0x1Fu);
    Tick();
    EXPECT_EQ(game->Back()->Pixel(c.markX, c.markY), mark) << "after the window lost the focus";
  }
}

}  // namespace
}  // namespace quellmar
