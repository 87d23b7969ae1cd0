// The keyed preferences file: what it keeps, what it takes and what it leaves at the default.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persist/Preferences.h"
#include "persist/SavedFiles.h"
#include "support/GameFixture.h"
#include "unit/BytesRead.h"

namespace quellmar {
namespace {

constexpr const char* kPreferencesFile = "Data\\Preferences.txt";

class PreferencesTest : public GameFixture {
 protected:
  void Load(const std::string& content) {
    WriteFile(kPreferencesFile, content);
    game->LoadPreferences();
  }
  // Every preference away from its default, as a player's file would have it.
  void SetEveryPreference() {
    s.Prefs.SoundMissingTold = true;
    s.Prefs.FirstStartDone = true;
  }
};

TEST_F(PreferencesTest, EveryDefaultIsAValueItsPreferenceTakesAndNamesAreUnique) {
  for (int i = 0; i < kPreferenceCount; ++i) {
    PreferenceValues values;
    EXPECT_TRUE(ReadPreference(kPreferences[i], kPreferences[i].defaultValue, values))
        << kPreferences[i].name;
    EXPECT_EQ(FindPreference(kPreferences[i].name), &kPreferences[i]) << kPreferences[i].name;
  }
}

TEST_F(PreferencesTest, SavedValuesReadBackAndAMissingFileGivesTheDefaults) {
  SetEveryPreference();
  game->SavePreferences();
  EXPECT_EQ(ReadFile(kPreferencesFile),
            "# Quellmar's preferences: one \"name = value\" a line\n"
            "sound-missing-told = true\n"
            "first-start-done = true\n");
  RestartProcess();
  game->LoadPreferences();
  EXPECT_TRUE(s.Prefs.SoundMissingTold);
  EXPECT_TRUE(s.Prefs.FirstStartDone);

  std::filesystem::remove(root + "/Data/Preferences.txt");
  game->LoadPreferences();
  for (int i = 0; i < kPreferenceCount; ++i) {
    EXPECT_EQ(PreferenceText(kPreferences[i], s.Prefs), kPreferences[i].defaultValue)
        << kPreferences[i].name;
  }
  EXPECT_TRUE(platform.MessageBoxes().empty()) << "a missing file is no damage";
}

// Lines of another version of the game, comments and odd lines stay where they were; the
// known preferences are written where their lines were, with their values now.
TEST_F(PreferencesTest, UnknownLinesAndCommentsAreKeptWhenTheFileIsWrittenAgain) {
  const std::string before =
      "# my own notes\n"
      "\n"
      "colour-theme = dusk\n"
      "  first-start-done=false  \n"
      "a line without an equals sign\n"
      "volume-curve = \n";
  Load(before);
  s.Prefs.FirstStartDone = true;
  game->SavePreferences();
  EXPECT_EQ(ReadFile(kPreferencesFile),
            "# my own notes\n"
            "\n"
            "colour-theme = dusk\n"
            "first-start-done = true\n"
            "a line without an equals sign\n"
            "volume-curve = \n"
            "sound-missing-told = false\n");
}

// A value a preference does not take leaves that preference at its default and no other.
TEST_F(PreferencesTest, ADamagedValueReadsAsTheDefaultAndLeavesTheOthers) {
  const char* damaged[] = {"maybe", "", "true false", "2", "-1", "TRUE", "truee"};
  for (const char* value : damaged) {
    SetEveryPreference();
    Load(std::string("sound-missing-told = true\nfirst-start-done = ") + value + "\n");
    EXPECT_FALSE(s.Prefs.FirstStartDone) << value;
    EXPECT_TRUE(s.Prefs.SoundMissingTold) << value;
  }
  for (const char* value : {"true", "1", "  true\t"}) {
    Load(std::string("first-start-done =") + value + "\n");
    EXPECT_TRUE(s.Prefs.FirstStartDone) << value;
  }
  Load("first-start-done = true\nfirst-start-done = false\n");
  EXPECT_FALSE(s.Prefs.FirstStartDone) << "the later line counts";
}

// Numbers and texts, kinds no preference of the table has yet, by their readers.
TEST_F(PreferencesTest, NumbersAndTextsAreTakenWithinTheirBounds) {
  struct Case {
    const char* text;
    bool takes;
  } numbers[] = {{"0", true},    {"-5", true},           {"+7", true},
                 {"10", true},   {"11", false},          {"-6", false},
                 {"", false},    {"1x", false},          {"-", false},
                 {"0x1", false}, {"99999999999", false}, {"4294967301", false}};
  for (const Case& c : numbers) {
    int value = 42;
    EXPECT_EQ(ReadNumberValue(c.text, -5, 10, value), c.takes) << c.text;
    if (c.takes) {
      EXPECT_EQ(value, std::stoi(c.text)) << c.text;
    } else {
      EXPECT_EQ(value, 42) << c.text << ": a value not taken leaves the old one";
    }
  }
  std::string text = "old";
  EXPECT_TRUE(ReadTextValue("four", 4, text));
  EXPECT_EQ(text, "four");
  EXPECT_FALSE(ReadTextValue("fives", 4, text));
  EXPECT_EQ(text, "four");
}

// However long its lines and however many, only a few kilobytes of the file are read; a
// long line is cut, and what follows it is still read as its own lines.
TEST_F(PreferencesTest, OverlongLinesAndHugeFilesAreReadOnlyAsFarAsTheFormatHolds) {
  const std::string longLine = "colour-theme = " + std::string(2000, 'x') + "\n";
  Load(longLine + "first-start-done = true\n");
  EXPECT_TRUE(s.Prefs.FirstStartDone) << "the line after a long one is read";
  ASSERT_EQ(s.Prefs.FileLines.size(), 2u);
  EXPECT_EQ(s.Prefs.FileLines[0].size(), static_cast<size_t>(kTextField - 1));

  Load("first-start-done = " + std::string(2000, '1') + "\n");
  EXPECT_FALSE(s.Prefs.FirstStartDone) << "a value cut short is damaged";

  std::string manyLines;
  while (manyLines.size() < kLargeFileSize) manyLines += "sound-missing-told = true\n";
  const std::string oneLine(kLargeFileSize, 'x');
  for (const std::string& content : {manyLines, oneLine}) {
    WriteFile(kPreferencesFile, content);
    EXPECT_LT(BytesReadBy([&] { game->LoadPreferences(); }), kFormatReadLimit);
  }
}

// The preferences are saved as the other player's files are: a file that cannot be read is
// told once and never written over, and a failed save is told once with the others.
TEST_F(PreferencesTest, AnUnreadableFileIsKeptAndAFailedSaveIsTold) {
  std::filesystem::remove(root + "/Data/Preferences.txt");
  std::filesystem::create_directories(root + "/Data/Preferences.txt");
  game->LoadPreferences();
  ASSERT_EQ(platform.MessageBoxes().size(), 1u);
  EXPECT_EQ(platform.MessageBoxes()[0].caption, "Error read from file");
  EXPECT_EQ(platform.MessageBoxes()[0].text,
            "Preferences.txt could not be read and will not be saved");
  game->SavePreferences();
  EXPECT_EQ(platform.MessageBoxes().size(), 1u) << "a file not saved over is no failed save";
  EXPECT_TRUE(std::filesystem::is_directory(root + "/Data/Preferences.txt"));

  RestartProcess();
  std::filesystem::remove_all(root + "/Data");
  WriteFile("Data", "not a folder");
  game->LoadPreferences();
  game->SavePreferences();
  game->SavePreferences();
  ASSERT_EQ(platform.MessageBoxes().size(), 2u) << "told once while the save keeps failing";
  EXPECT_EQ(platform.MessageBoxes()[1].caption, "Error write to file");
  EXPECT_EQ(platform.MessageBoxes()[1].text, SavedFileShortName(kPreferencesFileIndex));
}

}  // namespace
}  // namespace quellmar
