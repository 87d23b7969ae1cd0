/*
 * Checks the animation clocks that RunFrameClocks steps according to the current screen. Tick
 * moves the test platform's time forward and runs one frame, after which the tests read the
 * counters in s. The comparison is strict: a clock fires when the elapsed time exceeds its
 * interval, so a tick of 36 ms is needed for an interval of 35.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ClocksTest : public GameFixture {
 protected:
  ClocksTest() {
    s.ScreenId = PlayScreen;
    s.GameMode = kPuzzle;  // keeps the drop clock out of these tests
  }
  void Tick(uint32_t ms) {
    platform.AdvanceMs(ms);
    game->RunFrameClocks();
  }
};

TEST_F(ClocksTest, AClockFiresAtMostOncePerFrameAndOnlyAfterMoreThanItsInterval) {
  s.HoverFrame = 0;
  Tick(1000);
  EXPECT_EQ(s.HoverFrame, 1) << "a clock not checked for a while fires at once";
  Tick(35);
  EXPECT_EQ(s.HoverFrame, 1) << "exactly the interval is not more";
  Tick(1);
  EXPECT_EQ(s.HoverFrame, 2);
  Tick(500);
  EXPECT_EQ(s.HoverFrame, 3) << "a long frame still fires once";
}

TEST_F(ClocksTest, DifferencesAreUnsignedAcrossTheWrapOfTheTickCount) {
  platform.SetTickCount(0xFFFFFFF0u);
  // This frame sets the start of the interval at 0xFFFFFFF0. From there 20 ms wrap the counter to
  // 4, and 16 more make 36, just over the interval of 35.
  game->RunFrameClocks();
  int before = s.HoverFrame;
  Tick(20);  // the counter wraps to 4
  EXPECT_EQ(platform.GetTickCount(), 4u);
  EXPECT_EQ(s.HoverFrame, before);
  Tick(16);
  EXPECT_EQ(s.HoverFrame, before + 1);
}

TEST_F(ClocksTest, AnimationFramesWrapAtTheirLengths) {
  s.HoverFrame = 19;
  Tick(36);
  EXPECT_EQ(s.HoverFrame, 0);
  s.HoverFrame = 18;
  Tick(36);
  EXPECT_EQ(s.HoverFrame, 19);
  s.ScreenId = PauseScreen;
  s.PauseFrame = 7;
  Tick(101);
  EXPECT_EQ(s.PauseFrame, 0);
  s.ScreenId = GameOverScreen;
  s.SparkleFrame = 9;
  Tick(121);
  EXPECT_EQ(s.SparkleFrame, 0);
  s.ScreenId = LevelUpPanel;
  Tick(121);
  EXPECT_EQ(s.SparkleFrame, 0) << "the level-complete panel runs the clock but keeps the frame";
}

TEST_F(ClocksTest, TheSuperBonusTextRisesAndHides) {
  s.SuperBonusShown = true;
  s.SuperBonusAge = 0;
  s.SuperBonusY = 300;
  int steps = 0;
  while (s.SuperBonusShown && steps < 100) {
    Tick(11);
    ++steps;
  }
  EXPECT_EQ(steps, 41) << "hidden when older than 40 steps";
  EXPECT_EQ(s.SuperBonusY, 300 - 5 * 41);
  s.SuperBonusShown = true;
  s.SuperBonusAge = 0;
  // Five pixels a step take y from 64 to 59, still shown, and then to 54, which hides the text.
  s.SuperBonusY = 64;
  Tick(11);
  EXPECT_TRUE(s.SuperBonusShown);
  Tick(11);
  EXPECT_FALSE(s.SuperBonusShown) << "hidden above y 55";
}

TEST_F(ClocksTest, CreditsScrollStopsAtEighty) {
  s.ScreenId = CreditsScreen;
  s.CreditsOffset = 415;
  // From 415 to 79 is 336 pixels, so at a pixel or more per tick, 400 ticks leave some over to
  // show that the offset has stopped.
  for (int i = 0; i < 400; ++i) Tick(11);
  EXPECT_EQ(s.CreditsOffset, 79);
}

}  // namespace
}  // namespace quellmar
