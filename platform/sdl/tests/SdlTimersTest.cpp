// How long the SDL back end's loop may sleep before the next window timer is due.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/Timers.h"

namespace plat {
namespace {

TEST(SdlTimersTest, TheLoopSleepsUntilTheNearestTimer) {
  struct Case {
    uint32_t now;
    uint32_t expected;
  };
  WindowTimers timers;
  uint32_t ms = 0;
  EXPECT_FALSE(timers.TimeUntilNextDue(0, ms)) << "no timers";
  // The nearest timer is neither the first one set nor the one with the lowest id.
  timers.Set(5, 5000, 0);
  timers.Set(6, 700, 0);
  timers.Set(1, 2000, 0);
  for (const Case& c : {Case{0, 700}, Case{650, 50}, Case{700, 0}, Case{900, 0}}) {
    ASSERT_TRUE(timers.TimeUntilNextDue(c.now, ms));
    EXPECT_EQ(ms, c.expected) << "at " << c.now;
  }
}

}  // namespace
}  // namespace plat
