// Where nothing moves, the main loop sleeps until input comes: after a pass that holds the
// frame of the main menu or the options and whose rules changed nothing that frame shows.
// A screen that animates by the clock, a pass that draws and play keep the loop passing;
// and the pass after a sleep is paced as an ordinary pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class MainLoopRestTest : public GameFixture {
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
    if (screen == PauseScreen || screen == PlayScreen) {
      LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
      StartPlaying(kAction);
      if (screen == PauseScreen) game->TogglePause();
    }
    ASSERT_EQ(s.ScreenId, screen);
    s.MouseX = 320;  // over no button
    s.MouseY = 470;
  }
  std::vector<uint32_t> Shown() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(platform.VisiblePixel(x, y));
    }
    return pixels;
  }
  std::vector<uint32_t> FullDrawing() {
    game->FrameUpdate();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(game->Back()->Pixel(x, y));
    }
    return pixels;
  }
  // One pass of the loop as it ends: whether the loop would sleep after it.
  bool PassRests() {
    platform.AdvanceMs(10);
    platform.DispatchPending();
    game->FrameTick();
    return s.RestAfterPass;
  }
};

TEST_F(MainLoopRestTest, TheLoopSleepsAfterAHeldPassOnAStillScreenOnly) {
  struct Case {
    int screen;
    bool restsWhenStill;
  } cases[] = {
      {MainMenu, true},
      {OptionsScreen, true},
      {PauseScreen, false},  // its animation steps by the clock
      {PlayScreen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen);
    Show(c.screen);
    s.HeldFrameCopies = 0;
    EXPECT_FALSE(PassRests()) << "a pass that draws";
    EXPECT_EQ(PassRests(), c.restsWhenStill) << "the pass after it";
    EXPECT_EQ(PassRests(), c.restsWhenStill) << "and the next";
    MoveMouse(CenterX(QuitButton), CenterY(QuitButton));
    if (c.screen == MainMenu) {
      EXPECT_FALSE(PassRests()) << "the pointer moved onto a button: the pass draws";
      EXPECT_TRUE(PassRests()) << "the pointer still";
    }
  }
}

// In full screen a pass holds the frame only once both buffers of the flip chain hold it:
// whichever buffer the display shows next is the full drawing.
TEST_F(MainLoopRestTest, InFullScreenBothBuffersHoldTheFrameBeforeTheLoopSleeps) {
  OpenDisplayWithPictures(QUELLMAR_GAME_DIR, false);
  s.DrawingActive = true;
  Show(OptionsScreen);
  for (int flip = 0; flip < 2; ++flip) {
    for (int y = 0; y < kFrameHeight; ++y) {  // what the screens before left in the chain
      for (int x = 0; x < kFrameWidth; ++x) game->Back()->SetPixel(x, y, 0x1234u + flip);
    }
    ASSERT_GE(platform.Flip(), 0);
  }
  EXPECT_FALSE(PassRests());
  EXPECT_FALSE(PassRests()) << "the other buffer is drawn as well";
  EXPECT_TRUE(PassRests());
  EXPECT_TRUE(PassRests());
  const std::vector<uint32_t> fullDrawing = FullDrawing();
  EXPECT_TRUE(Shown() == fullDrawing) << "the buffer shown";
  ASSERT_GE(platform.Flip(), 0);
  EXPECT_TRUE(Shown() == fullDrawing) << "the other buffer";
}

// A switch to full screen and back builds the display anew, empty: the main menu, whose own
// values do not name the display form, is drawn in full again in the new window.
TEST_F(MainLoopRestTest, AfterASwitchToFullScreenAndBackTheMenuIsDrawnAgain) {
  Show(MainMenu);
  PassRests();
  ASSERT_TRUE(PassRests());
  game->SwitchDisplayMode();
  PassRests();
  PassRests();
  ASSERT_TRUE(PassRests()) << "both buffers of the flip chain hold the menu";
  game->SwitchDisplayMode();
  ASSERT_TRUE(s.Windowed);
  EXPECT_FALSE(PassRests());
  const std::vector<uint32_t> shown = Shown();
  EXPECT_TRUE(shown == FullDrawing());
}

// Neither an inactive window, nor a pass whose rules open a box over the
// menu lets the loop sleep on input it may never get.
TEST_F(MainLoopRestTest, APassThatCannotHoldItsFrameDoesNotRest) {
  struct Case {
    const char* name;
    std::function<void()> apply;
  } cases[] = {
      {"the window inactive", [&] { s.AppActive = false; }},
      {"drawing stopped", [&] { s.DrawingActive = false; }},
      {"the first start's question opens over the menu",
       [&] {
         s.Prefs.FirstStartDone = false;
         s.PlayerCount = 1;
         std::snprintf(s.Players[1].Name, sizeof s.Players[1].Name, "PLAYER");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(MainMenu);
    PassRests();
    ASSERT_TRUE(PassRests());
    c.apply();
    EXPECT_FALSE(PassRests());
    s.AppActive = s.DrawingActive = true;
  }
}

// The pass after a sleep of five seconds starts at once and sees the step of an ordinary
// pass, not the whole sleep.
TEST_F(MainLoopRestTest, ThePassAfterASleepIsPacedAsAnOrdinaryPass) {
  game->StartLimiter(29.0f);
  for (int pass = 0; pass < 4; ++pass) {
    platform.AdvanceMicroseconds(10000);
    game->PaceLoop(100);
  }
  const float ordinaryStep = s.Limiter.StepFactor;
  ASSERT_NEAR(ordinaryStep, 0.29f, 0.01f);
  platform.AdvanceMs(5000);
  game->Rest();
  const int64_t sleptBefore = platform.SleptMicroseconds();
  game->PaceLoop(100);
  EXPECT_EQ(platform.SleptMicroseconds(), sleptBefore) << "the pass waits for nothing";
  EXPECT_NEAR(s.Limiter.StepFactor, ordinaryStep, 0.01f);
  EXPECT_EQ(platform.RestCount(), 1);
}

}  // namespace
}  // namespace quellmar
