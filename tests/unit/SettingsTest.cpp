/*
 * Pins down the eight-line settings file: roster top, roster row, player name, game mode,
 * difficulty, music volume, effects volume and window flag, in that order. A test puts content on
 * disk, either by hand or through SaveSettings, has LoadSettings read it, and compares the fields
 * of the shared state s. Where a result could come from a value already in s, the test first sets
 * those fields to something known. The last test covers the background and music counts, which
 * LoadSettings takes from the files present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "unit/BytesRead.h"

namespace quellmar {
namespace {

constexpr const char* kSettingsFile = "Data\\GameState.txt";

class SettingsTest : public GameFixture {
 protected:
  // Does not reset s, so values from the previous case survive unless the caller sets them or the
  // load replaces them.
  void Load(const std::string& content) {
    WriteFile(kSettingsFile, content);
    game->LoadSettings();
  }
};

TEST_F(SettingsTest, EightLinesRoundTrip) {
  for (bool windowed : {true, false}) {
    s.RosterTop = 3;
    s.RosterRow = 2;
    // The name has ten characters, which fits the eleven a load keeps, and its outer spaces must
    // survive.
    std::snprintf(s.CurrentPlayerName, kTextField, " Ann!Lee  ");
    s.GameMode = kStrategy;
    s.Difficulty = 3;
    s.MusicVolume = 143;
    s.EffectsVolume = 0;
    s.Windowed = windowed;
    game->SaveSettings();
    const std::string written = ReadFile(kSettingsFile);
    EXPECT_EQ(written,
              std::string("3\n2\n Ann!Lee  \n2\n3\n143\n0\n") + (windowed ? "1\n" : "0\n"));

    // These values all differ from the saved ones, so the first load passes only if it really sets
    // each field.
    s.RosterTop = s.RosterRow = s.MusicVolume = s.EffectsVolume = 77;
    s.CurrentPlayerName[0] = '\0';
    s.GameMode = s.Difficulty = 1;
    s.Windowed = !windowed;
    for (const char* lineEnd : {"\n", "\r\n"}) {
      std::string converted;
      for (char c : written) converted += (c == '\n') ? std::string(lineEnd) : std::string(1, c);
      Load(converted);
      EXPECT_EQ(s.RosterTop, 3);
      EXPECT_EQ(s.RosterRow, 2);
      EXPECT_STREQ(s.CurrentPlayerName, " Ann!Lee  ") << "only the line end is removed";
      EXPECT_EQ(s.GameMode, kStrategy);
      EXPECT_EQ(s.Difficulty, 3);
      EXPECT_EQ(s.MusicVolume, 143);
      EXPECT_EQ(s.EffectsVolume, 0);
      EXPECT_EQ(s.Windowed, windowed);
    }
  }
}

TEST_F(SettingsTest, OnlyALineEightOfOneRunsInAWindow) {
  struct Case {
    const char* line8;  // "": the file has seven lines
    bool windowed;
  } cases[] = {
      {"1\n", true},  {"0\n", false},  {"2\n", false}, {"\n", false},   {"", true},
      {" 1\n", true}, {"1\r\n", true}, {"01", true},   {"-1\n", false},
  };
  for (const Case& c : cases) {
    s.Windowed = true;
    Load(std::string("1\n0\nAnn\n1\n1\n50\n50\n") + c.line8);
    EXPECT_EQ(s.Windowed, c.windowed) << "line 8: \"" << c.line8 << "\"";
  }
}

TEST_F(SettingsTest, LinesTheFileLacksKeepTheirStartValues) {
  struct Case {
    bool present;
    std::string content;
    int top, row;
    const char* name;
  } cases[] = {
      {false, "", 0, 0, ""},
      {true, "", 0, 0, ""},
      {true, "4\n", 4, 0, ""},
      {true, "4\n1\nBob", 4, 1, "Bob"},
      {true, "4\r\n1\r\nBob\r", 4, 1, "Bob"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(platform.Files().Resolve(kSettingsFile));
    if (c.present) WriteFile(kSettingsFile, c.content);
    // The start values of the settings, with the mode and difficulty of 0 that no table has.
    s.RosterTop = s.RosterRow = s.MusicVolume = s.EffectsVolume = 0;
    s.CurrentPlayerName[0] = '\0';
    s.GameMode = s.Difficulty = 0;
    s.Windowed = true;
    // Variant has no line in the file, yet a load must turn 0 into 1, even when there is no file.
    s.Variant = 0;
    game->LoadSettings();
    EXPECT_EQ(s.RosterTop, c.top) << c.content;
    EXPECT_EQ(s.RosterRow, c.row) << c.content;
    EXPECT_STREQ(s.CurrentPlayerName, c.name) << c.content;
    EXPECT_EQ(s.GameMode, 1) << c.content;
    EXPECT_EQ(s.Difficulty, 1) << c.content;
    EXPECT_EQ(s.MusicVolume, 0) << c.content;
    EXPECT_EQ(s.EffectsVolume, 0) << c.content;
    EXPECT_TRUE(s.Windowed) << c.content;
    EXPECT_EQ(s.Variant, 1) << c.content;
  }
}

// Mode and difficulty index tables later; a damaged value must not get that far.
TEST_F(SettingsTest, AModeOrDifficultyOutsideOneToThreeReadsAsOne) {
  // The last value is one more than a 32-bit int holds. The empty one still leaves a line, so the
  // lines after it keep their places.
  struct Case {
    const char* value;
    int want;
  } cases[] = {
      {"1", 1},  {"2", 2},   {"3", 3}, {"0", 1},          {"4", 1},
      {"-1", 1}, {"abc", 1}, {"", 1},  {"2147483648", 1},
  };
  for (const Case& c : cases) {
    Load(std::string("1\n0\nAnn\n") + c.value + "\n" + c.value + "\n0\n0\n1\n");
    EXPECT_EQ(s.GameMode, c.want) << c.value;
    EXPECT_EQ(s.Difficulty, c.want) << c.value;
  }
}

// A line longer than 255 characters is read in pieces: the rest is the next setting.
TEST_F(SettingsTest, ALongNameLineSpillsIntoTheNextSetting) {
  // The 255 letters fill one piece, so the "2" right after them is read as the mode. Everything
  // then moves on by one: 3 is the difficulty, 20 and 30 the volumes, 0 the window flag, and the
  // final 1 is a ninth line.
  Load("1\n0\n" + std::string(255, 'a') + "2\n3\n20\n30\n0\n1\n");
  EXPECT_STREQ(s.CurrentPlayerName, std::string(11, 'a').c_str()) << "cut to a name's length";
  EXPECT_EQ(s.GameMode, 2);
  EXPECT_EQ(s.Difficulty, 3);
  EXPECT_EQ(s.MusicVolume, 20);
  EXPECT_EQ(s.EffectsVolume, 30);
  EXPECT_FALSE(s.Windowed);
}

TEST_F(SettingsTest, LinesAfterTheEighthAndBinaryBytesAreHarmless) {
  const char content[] = "2\n1\nA\0B\n3\n2\n\xff\x01\n7\n0\n1\n1\n1\n";
  // The explicit length keeps the text after the embedded NUL and drops only the terminator of the
  // literal.
  Load(std::string(content, sizeof content - 1));
  EXPECT_EQ(s.RosterTop, 2);
  EXPECT_STREQ(s.CurrentPlayerName, "A") << "a NUL ends the name";
  EXPECT_EQ(s.GameMode, 3);
  EXPECT_EQ(s.Difficulty, 2);
  EXPECT_EQ(s.MusicVolume, 0);
  EXPECT_EQ(s.EffectsVolume, 7);
  EXPECT_FALSE(s.Windowed);
}

// The file has eight lines, and nothing after them is read, however large the file.
TEST_F(SettingsTest, ReadingStopsAfterTheEighthLine) {
  const std::string eight = "2\n1\nAnn\n2\n3\n40\n50\n1\n";
  std::string manyLines;
  while (manyLines.size() < kLargeFileSize) manyLines += "7\n";
  // Without a line end, reading has to stop by pieces: eight of 255 characters are 2040 at most.
  const std::string oneLine(kLargeFileSize, '7');
  for (const std::string& content : {eight + manyLines, eight + oneLine, oneLine}) {
    WriteFile(kSettingsFile, content);
    EXPECT_LT(BytesReadBy([&] { game->LoadSettings(); }), kFormatReadLimit);
  }
  // The loop ended with the single line of sevens, so the file is written again before its values
  // are checked.
  WriteFile(kSettingsFile, eight + manyLines);
  game->LoadSettings();
  EXPECT_EQ(s.RosterTop, 2);
  EXPECT_STREQ(s.CurrentPlayerName, "Ann");
  EXPECT_EQ(s.EffectsVolume, 50);
  EXPECT_TRUE(s.Windowed);
}

TEST_F(SettingsTest, NumberedBackgroundsAndMusicCountUpToTheFirstGap) {
  struct Case {
    std::vector<int> backgrounds, music;
    int wantBackgrounds, wantMusic;
  } cases[] = {
      {{}, {}, 0, 0},
      {{1, 2, 4}, {1, 2, 3}, 2, 3},
      {{2, 3}, {1}, 0, 1},
  };
  for (const Case& c : cases) {
    // Leftovers would fill the gaps: 1, 2 and 4 from the second case plus 2 and 3 from the third
    // would count as 4 instead of 0.
    std::filesystem::remove_all(root + "/Images");
    std::filesystem::remove_all(root + "/Sound");
    for (int k : c.backgrounds) {
      WriteFile(("Images\\Backgrounds\\" + std::to_string(k) + ".jpg").c_str(), "jpg");
    }
    for (int k : c.music) WriteFile(("Sound\\music" + std::to_string(k) + ".wav").c_str(), "wav");
    // The first case expects 0 tracks with this file present, so a name without a number must not
    // count.
    WriteFile("Sound\\music.wav", "not numbered");
    game->LoadSettings();
    EXPECT_EQ(s.BackgroundCount, c.wantBackgrounds);
    EXPECT_EQ(s.MusicTrackCount, c.wantMusic);
  }
}

}  // namespace
}  // namespace quellmar
