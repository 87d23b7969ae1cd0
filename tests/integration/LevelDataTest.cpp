// The data the game ships: the three level files load whole and clean, every level is
// playable, and the starting player, score and settings files read as a fresh install.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "persist/LevelParams.h"
#include "persist/TextToInt.h"
#include "tools/playtest/HeadlessSession.h"

namespace quellmar {
namespace {

using playtest::HeadlessSession;

// Checks the level, roster, score and settings files under the source directory by loading them
// through a headless session and reading the GameState that results. Each test gets a fresh
// session and calls the loaders it needs before it reads anything. Level fields stay text in
// LevelParams, and Value turns one into a number; difficulty, level and field all count from 1.
class ShippedDataTest : public ::testing::Test {
 protected:
  // The reference binds to state reached through session, so session must stay declared above s:
  // members are built in the order of their declarations.
  ShippedDataTest() : session(QUELLMAR_SOURCE_DIR, 1), s(session.State()) {}
  int Value(int difficulty, int level, int field) const {
    return TextToInt(s.LevelParams[difficulty][level][field]);
  }
  HeadlessSession session;
  GameState& s;
};

TEST_F(ShippedDataTest, LevelFilesLoadWithoutAReport) {
  ::testing::internal::CaptureStderr();
  // Capture starts before the load and ends when the text is read back, so a message written to
  // stderr in between fails the test.
  session.GetGame().LoadLevelParams();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ShippedDataTest, EveryLevelHasAllTwelveFieldsAndItsColours) {
  session.GetGame().LoadLevelParams();
  for (int d = 1; d <= 3; ++d) {
    for (int level = 1; level <= 50; ++level) {
      SCOPED_TRACE("difficulty " + std::to_string(d) + ", level " + std::to_string(level));
      for (int field = 1; field <= kLevelFields; ++field) {
        EXPECT_NE(s.LevelParams[d][level][field][0], '\0') << "field " << field;
      }
      int count = Value(d, level, 4);
      EXPECT_GE(count, 1);
      EXPECT_LE(count, 7);
      int list[10];
      EXPECT_EQ(ParseColourList(s.LevelParams[d][level][5], list), count)
          << "the list has exactly the colours counted";
      // A list such as 0,1,1 with a count of 3 passes the length check above but has only two
      // distinct colours, so it fails here.
      EXPECT_EQ(DistinctUsableColours(list, count), count) << "each colour once, 0 to 6";
      EXPECT_GE(Value(d, level, 1), 1) << "rows to clear";
      EXPECT_GE(Value(d, level, 9), 1) << "moves per row";
      // The division is in whole numbers: 32 gives 5120 / 5000 = 1, while 31 gives 4960 / 5000 =
      // 0, a clock step of nothing.
      EXPECT_GE(Value(d, level, 8) * 160 / 5000, 1) << "the Action clock ticks";
    }
  }
}

TEST_F(ShippedDataTest, LevelsNeverLoseAColourAsTheyGoOn) {
  session.GetGame().LoadLevelParams();
  for (int d = 1; d <= 3; ++d) {
    for (int level = 2; level <= 50; ++level) {
      EXPECT_GE(Value(d, level, 4), Value(d, level - 1, 4))
          << "difficulty " << d << ", level " << level;
    }
  }
}

TEST_F(ShippedDataTest, StartingFilesGiveOnePlayerWithNoProgressAndEmptyScores) {
  Game& game = session.GetGame();
  game.LoadSettings();
  game.LoadRoster();
  game.LoadScoreTables();
  EXPECT_EQ(s.RosterTop, 1);
  EXPECT_EQ(s.RosterRow, 0);
  EXPECT_STREQ(s.CurrentPlayerName, "PLAYER");
  EXPECT_EQ(s.GameMode, kAction);
  EXPECT_EQ(s.Difficulty, 1);
  EXPECT_GT(s.MusicVolume, 0);
  EXPECT_LE(s.MusicVolume, 143);
  EXPECT_GT(s.EffectsVolume, 0);
  EXPECT_LE(s.EffectsVolume, 143);
  EXPECT_TRUE(s.Windowed);

  ASSERT_EQ(s.PlayerCount, 1);
  EXPECT_STREQ(s.Players[1].Name, "PLAYER");
  for (int field = 1; field <= kProgressFields; ++field) {
    EXPECT_STREQ(s.Players[1].LevelProgress[field], "0") << "field " << field;
  }
  for (int table = 1; table <= kScoreTableCount; ++table) {
    for (int entry = 1; entry <= kScoreEntries; ++entry) {
      const ScoreEntry& e = s.ScoreTables[table].Entries[entry];
      EXPECT_STREQ(e.Score, "0") << "table " << table << ", entry " << entry;
      EXPECT_STREQ(e.Name, "") << "table " << table << ", entry " << entry;
    }
  }
}

}  // namespace
}  // namespace quellmar
