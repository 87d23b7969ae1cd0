/*
 * Pins the game's random source to known draws and checks how a draw is brought below a limit.
 * Every draw moves the generator on, so a test seeds again wherever two calls must see the same
 * draw. The distribution test instead counts many draws from one seed.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

using RandomTest = GameFixture;

TEST_F(RandomTest, SeedOneGivesTheKnownSequence) {
  game->SeedRandom(1);
  EXPECT_EQ(game->Rand(), 41);
  EXPECT_EQ(game->Rand(), 18467);
  EXPECT_EQ(game->Rand(), 6334);
}

TEST_F(RandomTest, RandomBelowSevenReducesTheKnownDrawsByMasking) {
  game->SeedRandom(1);
  // 41 & 7 is 1, 18467 & 7 is 3 and 6334 & 7 is 6.
  EXPECT_EQ(game->RandomBelow(7), 1);
  EXPECT_EQ(game->RandomBelow(7), 3);
  EXPECT_EQ(game->RandomBelow(7), 6);
}

TEST_F(RandomTest, RandomBelowOneIsAlwaysZeroAndTwoIsTheLowestBit) {
  for (uint32_t seed : {1u, 2u, 99u, 123456u}) {
    game->SeedRandom(seed);
    EXPECT_EQ(game->RandomBelow(1), 0);
    game->SeedRandom(seed);
    int draw = game->Rand();
    game->SeedRandom(seed);
    EXPECT_EQ(game->RandomBelow(2), draw & 1);
  }
}

// The masking reduction favours some values: for 7 the value 3 comes twice as often, for
// 101 the values 37 ... 63 do.
TEST_F(RandomTest, ReductionIsNotUniform) {
  game->SeedRandom(12345);
  int seven[7] = {};
  for (int i = 0; i < 140000; ++i) ++seven[game->RandomBelow(7)];
  for (int v = 0; v < 7; ++v) {
    // The eight masked values share 140000 draws, 17500 each; 7 is out of range and lands on 3,
    // which then expects 35000.
    double expected = (v == 3 ? 2.0 : 1.0) * 140000 / 8;
    EXPECT_NEAR(seven[v], expected, expected * 0.05) << "value " << v;
  }
  int hundred[101] = {};
  for (int i = 0; i < 1280000; ++i) ++hundred[game->RandomBelow(101)];
  double single = 1280000.0 / 128;
  for (int v = 0; v < 101; ++v) {
    // The mask gives 0 ... 127. The 27 values from 101 up lose 64 and land on 37 ... 63, so those
    // expect 20000 hits and the rest 10000.
    double expected = (v >= 37 && v <= 63 ? 2.0 : 1.0) * single;
    EXPECT_NEAR(hundred[v], expected, expected * 0.08) << "value " << v;
  }
}

}  // namespace
}  // namespace quellmar
