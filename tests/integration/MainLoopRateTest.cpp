// The program as started by its entry: the animations are tuned to 29 steps a second, so a
// pass of the main loop that lasts 1/29 s moves everything by exactly one step.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class MainLoopRateTest : public GameFixture {
 protected:
  MainLoopRateTest() { RestartProcess(); }
};

TEST_F(MainLoopRateTest, APassOfOneTwentyNinthOfASecondIsOneAnimationStep) {
  platform.SetAudioAvailable(false);
  platform.SetCounterStepPerQuery(10);  // the counter moves while the loop waits on it
  platform.Post(plat::WM_CLOSE);        // the program ends on its first pass
  EXPECT_EQ(game->WinMain(), 0);
  ASSERT_TRUE(s.QuitRequested);
  for (int pass = 0; pass < 4; ++pass) {
    platform.AdvanceMicroseconds(1000000 / 29);
    game->PaceLoop(100);
  }
  EXPECT_NEAR(s.Limiter.StepFactor, 1.0f, 0.005f);
}

}  // namespace
}  // namespace quellmar
