// Where nothing moves, the main loop sleeps until input comes: after a pass on a screen that
// names its frame's inputs, once every buffer of the display holds its frame and its rules
// changed nothing that frame shows. A screen whose frame clock steps what it shows sleeps
// only until the next step, and the step is drawn in the pass right after; play keeps the
// loop passing; and the pass after a sleep is paced as an ordinary pass.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/HeldScreenFixture.h"

namespace quellmar {
namespace {

class MainLoopRestTest : public HeldScreenFixture {
 protected:
  // One pass of the loop as it ends: whether the loop would sleep after it.
  bool PassRests() {
    Pass();
    return s.RestAfterPass;
  }
};

TEST_F(MainLoopRestTest, TheLoopSleepsAfterAHeldPassOnAStillScreenOnly) {
  struct Case {
    int screen;
    bool restsWhenStill;
    std::function<void()> then = [] {};
  } cases[] = {
      {MainMenu, true},
      {OptionsScreen, true},
      {TopScoresScreen, true},
      {HelpScreen, true},
      {ChooseLevelScreen, true},
      {ChoosePlayerScreen, true},  // until the marker's next sparkle
      {NewPlayerDialog, true},     // until the caret's next blink
      {RemovePlayerDialog, true},
      {NewGameDialog, true},
      {QuitDialog, true},
      {RosterFullDialog, true},
      {GameOverScreen, true},
      {GameCompleteScreen, true},
      {PauseScreen, true},                                   // until its animation's next step
      {CreditsScreen, false},                                // they scroll
      {CreditsScreen, true, [&] { s.CreditsOffset = 80; }},  // in their place
      {PlayScreen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen);
    Show(c.screen);
    c.then();
    HoldTheClocks();
    s.HeldFrameCopies = 0;
    EXPECT_EQ(PassRests(), c.restsWhenStill) << "a pass that draws the window's one buffer";
    EXPECT_EQ(PassRests(), c.restsWhenStill) << "the pass after it";
    EXPECT_EQ(PassRests(), c.restsWhenStill) << "and the next";
    if (c.screen == MainMenu) {
      MoveMouse(CenterX(QuitButton), CenterY(QuitButton));
      EXPECT_TRUE(PassRests()) << "the pointer moved onto a button: the pass draws, then sleeps";
      EXPECT_TRUE(Shown() == FullDrawing());
    }
  }
}

// Two seconds without input: a still screen sleeps the longest rest, 250 ms, at a time; a
// screen whose frame clock steps what it shows sleeps until each step and wakes once for it:
// the step comes the moment its clock allows (more than its interval after the last), and
// the pass right after draws it at once. Every sleep waits for input, which ends it at once,
// and none is a plain sleep.
TEST_F(MainLoopRestTest, AScreenSleepsUntilItsNextStepByTheClock) {
  constexpr uint32_t kRunMs = 2000;
  struct Case {
    int screen;
    uint32_t stepMs;  // 0: nothing steps
    std::function<int()> stepped;
  } cases[] = {
      {MainMenu, 0, [] { return 0; }},
      {GameOverScreen, 0, [&] { return s.SparkleFrame; }},  // its clock runs, unseen
      {PauseScreen, 101, [&] { return s.PauseFrame; }},
      {NewPlayerDialog, 201, [&] { return static_cast<int>(s.CaretText[0]); }},
      {ChoosePlayerScreen, 121, [&] { return s.SparkleFrame; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen);
    Show(c.screen);
    HoldTheClocks();
    const uint32_t start = platform.GetTickCount();
    const int restsBefore = platform.RestCount();
    const int64_t sleptBefore = platform.SleptMicroseconds();
    int passes = 0, steps = 0;
    uint32_t lastStep = start;
    int shown = c.stepped();
    bool stepToDraw = false;
    for (uint32_t untilPass = 10;;) {
      platform.AdvanceMs(untilPass);
      if (platform.GetTickCount() - start > kRunMs) break;
      game->FrameTick();
      ++passes;
      if (stepToDraw) {
        EXPECT_EQ(platform.GetTickCount(), lastStep) << "step " << steps << " drawn at once";
        EXPECT_TRUE(Shown() == FullDrawing()) << "step " << steps;
        stepToDraw = false;
      }
      if (c.stepMs != 0 && c.stepped() != shown) {
        shown = c.stepped();
        ++steps;
        EXPECT_EQ(platform.GetTickCount() - lastStep, c.stepMs) << "step " << steps;
        lastStep = platform.GetTickCount();
        stepToDraw = true;
      }
      untilPass = 10;
      if (s.RestAfterPass) {
        game->Rest();
        untilPass = s.RestMs;  // no input comes: the whole rest goes by
      } else if (s.PassAtOnce) {
        untilPass = 0;
      }
    }
    const int rests = platform.RestCount() - restsBefore;
    EXPECT_EQ(platform.SleptMicroseconds(), sleptBefore);
    if (c.stepMs == 0) {
      EXPECT_EQ(rests, static_cast<int>(kRunMs / 250));
      EXPECT_LE(passes, rests + 3);
    } else {
      EXPECT_EQ(steps, static_cast<int>(kRunMs / c.stepMs));
      EXPECT_GE(rests, steps);
      EXPECT_LE(rests, steps + 1);
      EXPECT_LE(passes, 2 * steps + 3) << "two passes a step, not one every 10 ms";
    }
  }
}

// In full screen a pass holds the frame only once both buffers of the flip chain hold it:
// whichever buffer the display shows next is the full drawing. A dialog is drawn over the
// darkened screen below in each buffer.
TEST_F(MainLoopRestTest, InFullScreenBothBuffersHoldTheFrameBeforeTheLoopSleeps) {
  for (int screen : {OptionsScreen, RemovePlayerDialog, NewPlayerDialog, QuitDialog}) {
    SCOPED_TRACE(testing::Message() << "screen " << screen);
    OpenScreens(false);
    Show(screen);
    HoldTheClocks();
    if (screen == OptionsScreen) {
      for (int flip = 0; flip < 2; ++flip) {  // what the screens before left in the chain
        for (int y = 0; y < kFrameHeight; ++y) {
          for (int x = 0; x < kFrameWidth; ++x) game->Back()->SetPixel(x, y, 0x1234u + flip);
        }
        ASSERT_GE(platform.Flip(), 0);
      }
    }
    EXPECT_FALSE(PassRests()) << "one buffer of two holds the frame";
    EXPECT_TRUE(PassRests()) << "the other buffer is drawn as well";
    EXPECT_TRUE(PassRests());
    const std::vector<uint32_t> fullDrawing = FullDrawing();
    EXPECT_TRUE(Shown() == fullDrawing) << "the buffer shown";
    ASSERT_GE(platform.Flip(), 0);
    EXPECT_TRUE(Shown() == fullDrawing) << "the other buffer";
  }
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
  PassRests();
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
// pass, not the whole sleep; a sleep that input ends a millisecond after the pass (a moving
// pointer ends every sleep) has the next pass wait out the rest of its 10 ms as ever.
TEST_F(MainLoopRestTest, ThePassAfterASleepIsPacedAsAnOrdinaryPass) {
  struct Case {
    uint32_t sleptMs;
    int64_t waitUs;  // how long the next pass then waits
  } cases[] = {{5000, 0}, {10, 0}, {1, 9000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a sleep of " << c.sleptMs << " ms");
    game->StartLimiter(29.0f);
    for (int pass = 0; pass < 4; ++pass) {
      platform.AdvanceMicroseconds(10000);
      game->PaceLoop(100);
    }
    const float ordinaryStep = s.Limiter.StepFactor;
    ASSERT_NEAR(ordinaryStep, 0.29f, 0.01f);
    const int restsBefore = platform.RestCount();
    platform.AdvanceMs(c.sleptMs);
    game->Rest();
    const int64_t sleptBefore = platform.SleptMicroseconds();
    game->PaceLoop(100);
    EXPECT_NEAR(static_cast<double>(platform.SleptMicroseconds() - sleptBefore),
                static_cast<double>(c.waitUs), 200.0);
    EXPECT_NEAR(s.Limiter.StepFactor, ordinaryStep, 0.01f);
    EXPECT_EQ(platform.RestCount(), restsBefore + 1);
  }
}

}  // namespace
}  // namespace quellmar
