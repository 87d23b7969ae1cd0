#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "unit/BytesRead.h"

namespace quellmar {
namespace {

std::string TableFile(int table) { return "Data\\Rekord" + std::to_string(table) + ".txt"; }

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

class ScoreTablesTest : public GameFixture {
 protected:
  ScoreEntry& Entry(int table, int entry) { return s.ScoreTables[table].Entries[entry]; }
  void Set(int table, int entry, const char* name, const char* word, const char* level,
           const char* score) {
    ScoreEntry& e = Entry(table, entry);
    std::snprintf(e.Name, kTextField, "%s", name);
    std::snprintf(e.DifficultyWord, kTextField, "%s", word);
    std::snprintf(e.Level, kTextField, "%s", level);
    std::snprintf(e.Score, kTextField, "%s", score);
  }
  // Every entry holds text that no file line gives, so a load must replace it.
  void FillWithLeftovers() {
    for (int t = 1; t <= kScoreTableCount; ++t) {
      for (int e = 1; e <= kScoreEntries; ++e) Set(t, e, "old", "old", "old", "999");
    }
  }
  void ExpectEntry(int table, int entry, const char* name, const char* word, const char* level,
                   const char* score) {
    const ScoreEntry& e = Entry(table, entry);
    EXPECT_STREQ(e.Name, name) << "table " << table << " entry " << entry;
    EXPECT_STREQ(e.DifficultyWord, word) << "table " << table << " entry " << entry;
    EXPECT_STREQ(e.Level, level) << "table " << table << " entry " << entry;
    EXPECT_STREQ(e.Score, score) << "table " << table << " entry " << entry;
  }
  // Every table empty, as a first run finds them (an entered score is saved at once, so the
  // files of an earlier case are removed first).
  void LoadEmptyTables() {
    for (int t = 1; t <= kScoreTableCount; ++t) {
      std::filesystem::remove(platform.Files().Resolve(TableFile(t).c_str()));
    }
    game->LoadScoreTables();
  }
  // A table as "name:score" words, best first.
  std::string Column(int table) {
    std::string text;
    for (int e = 1; e <= kScoreEntries; ++e) {
      if (e > 1) text += ' ';
      text += std::string(Entry(table, e).Name) + ":" + Entry(table, e).Score;
    }
    return text;
  }
};

TEST_F(ScoreTablesTest, TablesRoundTripWithEmptyEntriesAsThreeSeparatorsAndZero) {
  game->LoadScoreTables();  // no files: every entry empty
  Set(1, 1, "Ann", "hard", "12", "3400");
  Set(1, 2, "Bob Lee", "easy", "1", "-7");
  Set(5, 10, "Cid", "medium", "50", "2147483647");
  game->SaveScoreTables();
  EXPECT_EQ(ReadFile("Data\\Rekord1.txt"),
            "Ann!hard!12!3400\nBob Lee!easy!1!-7\n" + Repeat("!!!0\n", 8));
  EXPECT_EQ(ReadFile("Data\\Rekord5.txt"), Repeat("!!!0\n", 9) + "Cid!medium!50!2147483647\n");
  EXPECT_EQ(ReadFile("Data\\Rekord9.txt"), Repeat("!!!0\n", 10));

  for (const char* lineEnd : {"\n", "\r\n"}) {
    for (int t = 1; t <= kScoreTableCount; ++t) {
      std::string content = ReadFile(TableFile(t).c_str());
      std::string converted;
      for (char c : content) converted += (c == '\n') ? std::string(lineEnd) : std::string(1, c);
      WriteFile(TableFile(t).c_str(), converted);
    }
    FillWithLeftovers();
    game->LoadScoreTables();
    ExpectEntry(1, 1, "Ann", "hard", "12", "3400");
    ExpectEntry(1, 2, "Bob Lee", "easy", "1", "-7");
    ExpectEntry(1, 3, "", "", "", "0");
    ExpectEntry(5, 10, "Cid", "medium", "50", "2147483647");
    ExpectEntry(9, 10, "", "", "", "0");
  }
}

TEST_F(ScoreTablesTest, LinesSplitAtTheFirstThreeSeparators) {
  struct Case {
    std::string line;
    const char* name;
    const char* word;
    const char* level;
    const char* score;
  } cases[] = {
      {"!!!0\n", "", "", "", "0"},
      {"Ann!easy!3!120\n", "Ann", "easy", "3", "120"},
      {"Ann!easy!3!120", "Ann", "easy", "3", "120"},  // the last line may lack its newline
      {"Ann!easy!3!120!extra!more\n", "Ann", "easy", "3", "120"},
      {"Ann!easy\n", "Ann", "easy", "", ""},
      {"Ann\n", "Ann", "", "", ""},
      {"\n", "", "", "", ""},
      {"a!b!easy!3!100\n", "a", "b", "easy", "3"},  // "!" in a name shifts the fields
      {"Ann !  easy!3 ! 5 \n", "Ann ", "  easy", "3 ", " 5 "},
      {std::string("Ann\0x!easy!1!5\n", 15), "Ann", "", "", ""},  // a NUL ends the text
      {"\x01\xff!\x7f!!9\n", "\x01\xff", "\x7f", "", "9"},
      {"Ann!easy!3!12\r\n", "Ann", "easy", "3", "12"},
      {"Ann!easy!3!12\r", "Ann", "easy", "3", "12"},  // a last line cut after its "\r"
  };
  for (const Case& c : cases) {
    FillWithLeftovers();
    WriteFile("Data\\Rekord1.txt", c.line);
    game->LoadScoreTables();
    ExpectEntry(1, 1, c.name, c.word, c.level, c.score);
    ExpectEntry(1, 2, "", "", "", "0");  // the file has no second line
  }
}

TEST_F(ScoreTablesTest, MissingFilesAndLinesGiveEmptyEntriesNotTheLineBefore) {
  FillWithLeftovers();
  WriteFile("Data\\Rekord1.txt", "Ann!easy!3!120\nBob!hard!9!80\nCid!medium!2!40\n");
  game->LoadScoreTables();
  ExpectEntry(1, 3, "Cid", "medium", "2", "40");
  for (int e = 4; e <= kScoreEntries; ++e) ExpectEntry(1, e, "", "", "", "0");
  for (int t = 2; t <= kScoreTableCount; ++t) {
    for (int e = 1; e <= kScoreEntries; ++e) ExpectEntry(t, e, "", "", "", "0");
  }
}

// A line longer than 255 characters is read in pieces: the rest is the next entry.
TEST_F(ScoreTablesTest, ALongLineIsReadAsTwoEntries) {
  const std::string name(300, 'n');
  WriteFile("Data\\Rekord1.txt", name + "!easy!3!120\nBob!hard!9!80\n");
  game->LoadScoreTables();
  // The pieces of the line are two entries; their names are cut to the 11 characters of
  // name entry, so that no line written back is longer than the reader takes.
  ExpectEntry(1, 1, std::string(11, 'n').c_str(), "", "", "");
  ExpectEntry(1, 2, std::string(11, 'n').c_str(), "easy", "3", "120");
  ExpectEntry(1, 3, "Bob", "hard", "9", "80");
}

// A table has ten lines: nothing after them is read, however large the file.
TEST_F(ScoreTablesTest, ReadingStopsAfterTheTenthLine) {
  std::string ten;
  for (int e = 1; e <= kScoreEntries; ++e)
    ten += "P" + std::to_string(e) + "!easy!1!" + std::to_string(100 - e) + "\n";
  std::string manyLines = ten;
  while (manyLines.size() < kLargeFileSize) manyLines += "Junk!easy!1!999\n";
  for (const std::string& content : {manyLines, std::string(kLargeFileSize, 'n')}) {
    WriteFile("Data\\Rekord1.txt", content);
    EXPECT_LT(BytesReadBy([&] { game->LoadScoreTables(); }), kFormatReadLimit);
  }
  WriteFile("Data\\Rekord1.txt", manyLines);
  game->LoadScoreTables();
  EXPECT_EQ(Column(1), "P1:99 P2:98 P3:97 P4:96 P5:95 P6:94 P7:93 P8:92 P9:91 P10:90");
}

TEST_F(ScoreTablesTest, AScoreEntersBelowEveryEqualOrBetterOne) {
  struct Case {
    std::vector<int> scores;  // entries E1, E2, ...; the rest empty
    int score;
    const char* want;
  } cases[] = {
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       10,
       "E1:100 E2:90 E3:80 E4:70 E5:60 E6:50 E7:40 E8:30 E9:20 E10:10"},
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       11,
       "E1:100 E2:90 E3:80 E4:70 E5:60 E6:50 E7:40 E8:30 E9:20 New:11"},
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       1000,
       "New:1000 E1:100 E2:90 E3:80 E4:70 E5:60 E6:50 E7:40 E8:30 E9:20"},
      {{100, 50, 50, 50, 10}, 50, "E1:100 E2:50 E3:50 E4:50 New:50 E5:10 :0 :0 :0 :0"},
      {{}, 1, "New:1 :0 :0 :0 :0 :0 :0 :0 :0 :0"},
      {{}, 0, ":0 :0 :0 :0 :0 :0 :0 :0 :0 :0"},
      {{}, -5, ":0 :0 :0 :0 :0 :0 :0 :0 :0 :0"},
      {{-10, -20}, -15, "E1:-10 New:-15 E2:-20 :0 :0 :0 :0 :0 :0 :0"},
  };
  for (const Case& c : cases) {
    LoadEmptyTables();
    for (size_t i = 0; i < c.scores.size(); ++i) {
      std::string name = "E";
      name += std::to_string(i + 1);
      std::string score = std::to_string(c.scores[i]);
      Set(1, static_cast<int>(i) + 1, name.c_str(), "easy", "1", score.c_str());
    }
    s.GameMode = kAction;
    s.Score = c.score;
    std::snprintf(s.CurrentPlayerName, kTextField, "New");
    game->InsertScore();
    EXPECT_EQ(Column(1), c.want) << "score " << c.score;
  }
}

TEST_F(ScoreTablesTest, AGameEntersOnlyTheTableOfItsModeWithItsDifficultyAndLevel) {
  struct Case {
    int mode, difficulty;
    int table;
    const char* word;
  } cases[] = {
      {kAction, 1, 1, "easy"},
      {kStrategy, 2, 4, "medium"},
      {kPuzzle, 3, 7, "hard"},
  };
  for (const Case& c : cases) {
    LoadEmptyTables();
    s.GameMode = c.mode;
    s.Difficulty = c.difficulty;
    s.CurrentLevel = 17;
    s.Score = 4321;
    std::snprintf(s.CurrentPlayerName, kTextField, "a!b ");
    game->InsertScore();
    for (int t = 1; t <= kScoreTableCount; ++t) {
      if (t == c.table) {
        ExpectEntry(t, 1, "a!b ", c.word, "17", "4321");
      } else {
        ExpectEntry(t, 1, "", "", "", "0");
      }
    }
  }
}

// A table whose file cannot be replaced is named to the player once; the other tables are
// saved all the same.
TEST_F(ScoreTablesTest, ASaveThatFailsIsToldOnceAndTheOtherTablesAreSaved) {
  for (int t = 1; t <= kScoreTableCount; ++t) WriteFile(TableFile(t).c_str(), "old\n");
  game->LoadScoreTables();
  // After loading, a folder in the way of table 3: its new file cannot take its place.
  std::filesystem::remove(platform.Files().Resolve("Data\\Rekord3.txt"));
  WriteFile("Data\\Rekord3.txt\\in the way", "");
  Set(1, 1, "Ann", "easy", "1", "5");
  game->SaveScoreTables();
  game->SaveScoreTables();

  ASSERT_EQ(platform.MessageBoxes().size(), 1u) << "told once while the save keeps failing";
  EXPECT_EQ(platform.MessageBoxes()[0].text, "Rekord3.txt");
  EXPECT_EQ(platform.MessageBoxes()[0].caption, "Error write to file");
  EXPECT_EQ(ReadFile("Data\\Rekord1.txt"), "Ann!easy!1!5\n" + Repeat("!!!0\n", 9));
  EXPECT_EQ(ReadFile("Data\\Rekord2.txt"), "old!!!\n" + Repeat("!!!0\n", 9));
  EXPECT_TRUE(std::filesystem::is_directory(platform.Files().Resolve("Data\\Rekord3.txt")));
  for (int t = 4; t <= kScoreTableCount; ++t) {
    EXPECT_EQ(ReadFile(TableFile(t).c_str()), "old!!!\n" + Repeat("!!!0\n", 9));
  }

  // Once the way is clear the table is saved, and a later failure is told again.
  std::filesystem::remove_all(platform.Files().Resolve("Data\\Rekord3.txt"));
  game->SaveScoreTables();
  EXPECT_EQ(ReadFile("Data\\Rekord3.txt"), "old!!!\n" + Repeat("!!!0\n", 9));
  std::filesystem::remove(platform.Files().Resolve("Data\\Rekord3.txt"));
  WriteFile("Data\\Rekord3.txt\\in the way", "");
  game->SaveScoreTables();
  EXPECT_EQ(platform.MessageBoxes().size(), 2u);
}

}  // namespace
}  // namespace quellmar
