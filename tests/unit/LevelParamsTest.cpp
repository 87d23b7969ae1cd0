/*
 * Checks how the level text files become the parameter table and how a starting level copies from
 * it. A test writes text into the data files and has the game parse them, then reads single fields
 * back as strings from a table indexed by difficulty, level and field. Because each load goes
 * through the real parser, most cases put a known good line next to the one under test, so that a
 * skipped, rejected or overwriting line can be told apart by the value left behind. The last test
 * follows the values into the running level's state.
 */
#include <gtest/gtest.h>

#include <string>

#include "persist/LevelParams.h"
#include "rules/BoardGeometry.h"
#include "support/GameFixture.h"
#include "unit/BytesRead.h"

namespace quellmar {
namespace {

class LevelParamsTest : public GameFixture {
 protected:
  // Difficulty 1 is easy, 2 medium and 3 hard. A line's first two values are its level range and
  // are not counted as fields, so field 1 is the third value on the line and field 12 the
  // fourteenth.
  const char* Field(int difficulty, int level, int field) {
    return s.LevelParams[difficulty][level][field];
  }
  // Loads the text as the easy file, with the other two files empty.
  void LoadEasy(const std::string& text) {
    WriteFile("Data\\easy.txt", text);
    WriteFile("Data\\medium.txt", "");
    WriteFile("Data\\hard.txt", "");
    game->LoadLevelParams();
  }
};

// Fourteen values, each closed by its own ';': levels 1 to 5, then the twelve fields. Field 1 is
// 20, field 5 is the list 0,1,2, field 8 is 5000 and field 12 is 3.
constexpr const char* kLevelLine = "1;5;20;4;0;3;0,1,2;0,1;0,1;5000;4;50;25;3;\n";

TEST_F(LevelParamsTest, ARangeGivesEveryLevelInItTheSameTwelveFields) {
  LoadEasy(std::string(kLevelLine) + "3;3;9;9;9;3;4,5,6;0;0;1;1;1;1;1;\n");
  for (int level : {1, 2, 4, 5}) {
    EXPECT_STREQ(Field(1, level, 1), "20") << level;
    EXPECT_STREQ(Field(1, level, 5), "0,1,2");
    EXPECT_STREQ(Field(1, level, 12), "3");
  }
  // Level 3 lies in both ranges, 1 to 5 and 3 to 3; the later line wins and replaces the whole set
  // of fields.
  EXPECT_STREQ(Field(1, 3, 1), "9");
  EXPECT_STREQ(Field(1, 3, 5), "4,5,6");
  EXPECT_STREQ(Field(1, 6, 1), "") << "levels no line names stay empty";
  EXPECT_STREQ(Field(1, 0, 1), "");
}

TEST_F(LevelParamsTest, BlanksAnywhereReadAsNoBlanks) {
  // Blanks inside a value go as well as those around it: "40 00" must read as 4000 and " 1 0 " as
  // 10. The tab before 30 counts as a blank too.
  LoadEasy(" 2 ; 2 ;\t30 ; 3 ; 0 ; 2 ; 1 , 2 , 3 ; 0 ; 0 ; 40 00 ; 7 ; 1 ; 0 ; 1 0 ;\n");
  EXPECT_STREQ(Field(1, 2, 1), "30");
  EXPECT_STREQ(Field(1, 2, 5), "1,2,3");
  EXPECT_STREQ(Field(1, 2, 8), "4000");
  EXPECT_STREQ(Field(1, 2, 12), "10");
}

TEST_F(LevelParamsTest, ATokenAlwaysTakesItsFirstCharacterEvenASemicolon) {
  char out[kTextField];
  // The result is the index of the ';' that ends the token, here 2, so the next token starts one
  // past it.
  EXPECT_EQ(ReadToken("12;34;", 0, out), 2);
  EXPECT_STREQ(out, "12");
  // Index 2 holds the second ';'. It is taken as the token's first character, 'b' follows, and the
  // ';' at index 4 ends it. An empty value therefore swallows its own separator and shifts the
  // values after it.
  EXPECT_EQ(ReadToken("a;;b;", 2, out), 4);
  EXPECT_STREQ(out, ";b");
  EXPECT_EQ(ReadToken("abc", 0, out), kNoToken) << "no ';' before the end of the line";
}

// Only the digits 0 to 6 start an entry, and the number is read on from that digit. In "0123" the
// 0 gives 0123 = 123, the 1 gives 123, the 2 gives 23 and the 3 gives 3.
TEST_F(LevelParamsTest, ColourListDigitsEachStartAnEntryReadToTheEndOfTheirRun) {
  struct Case {
    const char* field;
    std::vector<int> entries;
  } cases[] = {
      {"0,1,2,3", {0, 1, 2, 3}},
      {"0123", {123, 123, 23, 3}},
      {"0 2 5", {0, 2, 5}},
      {"x7y6", {6}},                                           // 7 starts no entry
      {"0,1,2,3,4,5,6,0,1,2,3", {0, 1, 2, 3, 4, 5, 6, 0, 1}},  // at most nine
  };
  for (const Case& c : cases) {
    // Entries are stored from index 1, so nine entries need ten slots.
    int list[10];
    int count = ParseColourList(c.field, list);
    ASSERT_EQ(count, static_cast<int>(c.entries.size())) << c.field;
    for (int i = 0; i < count; ++i) EXPECT_EQ(list[i + 1], c.entries[i]) << c.field;
    for (int i = count + 1; i <= 9; ++i)
      EXPECT_EQ(list[i], -1) << "unfilled entries hold no colour";
  }
}

// Lines that cannot be read whole are skipped with a report; the table is untouched.
TEST_F(LevelParamsTest, MalformedLinesAreSkippedAndLeaveTheTableAlone) {
  const char* malformed[] = {
      "1;5;20;4;0;3;0,1,2;0;0;5000;4;50;25\n",       // thirteen values: no last ';'
      "1;5;20;\n",                                   // far too few
      "-1;5;20;4;0;3;0,1,2;0;0;5000;4;50;25;3;\n",   // range below 0
      "1;100;20;4;0;3;0,1,2;0;0;5000;4;50;25;3;\n",  // range beyond 99
      "9;5;20;4;0;3;0,1,2;0;0;5000;4;50;25;3;\n",    // first after last
      "\n",
  };
  for (const char* line : malformed) {
    // The good line sets levels 1 to 5 to "7" first. The malformed lines carry 20 in that place,
    // so a line that was stored even in part would show up. Levels 0 and 99 are checked because
    // the out-of-range lines would touch the ends of the table.
    LoadEasy(std::string("1;5;7;4;0;3;0,1,2;0;0;5000;4;50;25;3;\n") + line);
    for (int level = 1; level <= 5; ++level) EXPECT_STREQ(Field(1, level, 1), "7") << line;
    EXPECT_STREQ(Field(1, 0, 1), "");
    EXPECT_STREQ(Field(1, 99, 1), "");
  }
}

// A level that the generators could not play is rejected and left empty.
TEST_F(LevelParamsTest, UnplayableLevelsAreRejected) {
  // Field 4 is the number of colours, field 5 their list and field 2 the longest run. One distinct
  // colour is enough only when a run may fill the whole row; "5,5" has two entries but still one
  // colour.
  struct Case {
    std::string line;
    bool accepted;
  } cases[] = {
      {"1;1;10;3;0;3;0,1,2;0;0;5000;4;50;25;3;\n", true},
      {"1;1;10;3;0;0;0,1,2;0;0;5000;4;50;25;3;\n", false},  // no colours
      {"1;1;10;3;0;8;0,1,2;0;0;5000;4;50;25;3;\n", false},  // more than seven
      {"1;1;10;3;0;2;7,8,9;0;0;5000;4;50;25;3;\n", false},  // none of 0 ... 6
      {"1;1;10;3;0;4;0123;0;0;5000;4;50;25;3;\n", false},   // 123, 123, 23, 3: one colour
      {"1;1;10;" + std::to_string(kBoardSize) + ";0;4;0123;0;0;5000;4;50;25;3;\n",
       true},                                           // ... that fills a row alone
      {"1;1;10;3;0;1;5;0;0;5000;4;50;25;3;\n", false},  // one colour, short runs
      {"1;1;10;3;0;2;5,5;0;0;5000;4;50;25;3;\n", false},
      {"1;1;10;3;0;2;5,6;0;0;5000;4;50;25;3;\n", true},
  };
  for (const Case& c : cases) {
    // The first line gives level 1 the value 99. A rejected second line must leave "", not 99:
    // rejection empties the level instead of keeping what an earlier line stored.
    LoadEasy("1;1;99;3;0;3;0,1,2;0;0;5000;4;50;25;3;\n" + c.line);
    EXPECT_STREQ(Field(1, 1, 1), c.accepted ? "10" : "") << c.line;
  }
}

TEST_F(LevelParamsTest, LongLinesAreReadInPiecesWithoutOverrun) {
  // The 400 digits push the line past what one read takes, so no piece of it holds fourteen
  // values. Level 2 then gets its 20 from the range 1 to 5 of the line that follows.
  std::string longField(400, '5');
  LoadEasy("2;2;" + longField + ";3;0;3;0,1,2;0;0;5000;4;50;25;3;\n" + kLevelLine);
  EXPECT_STREQ(Field(1, 2, 1), "20") << "the pieces of the long line are skipped";
  std::string tail(600, ' ');
  LoadEasy(std::string("1;1;10;3;0;3;0,1,2;0;0;5000;4;50;25;3;") + tail + "\n");
  EXPECT_STREQ(Field(1, 1, 1), "10") << "what follows the fourteenth value is ignored";
}

// The rest of a line beyond the reader's 255 characters is not read as a line of its own.
TEST_F(LevelParamsTest, TheRestOfALongLineIsNoLineOfItsOwn) {
  const std::string first = "1;1;10;3;0;3;0,1,2;0;0;5000;4;50;25;3;";
  const std::string hidden = "2;2;77;3;0;3;0,1,2;0;0;5000;4;50;25;3;";
  // The first 38 characters and 300 blanks put the hidden line at offset 338, past the 255 read at
  // once. Taken as a line, the remainder would be blanks and a valid entry, giving level 2 the
  // value 77.
  LoadEasy(first + std::string(300, ' ') + hidden + "\n" +
           "3;3;30;3;0;3;0,1,2;0;0;5000;4;50;25;3;\n");
  EXPECT_STREQ(Field(1, 1, 1), "10");
  EXPECT_STREQ(Field(1, 2, 1), "") << "read from the rest of the long line";
  EXPECT_STREQ(Field(1, 3, 1), "30") << "the next line";
}

// A file has a line per range of levels and no more ranges than levels: lines beyond the
// hundredth are not read, however large the file.
TEST_F(LevelParamsTest, NoMoreLinesAreReadThanAFileHasLevels) {
  auto line = [](int level, int rows) {
    return std::to_string(level) + ";" + std::to_string(level) + ";" + std::to_string(rows) +
           ";3;0;3;0,1,2;0;0;5000;4;50;25;3;\n";
  };
  std::string hundred;
  for (int level = 0; level < kLevelSlots; ++level) hundred += line(level, 10 + level);
  LoadEasy(hundred + line(7, 999));
  EXPECT_STREQ(Field(1, 99, 1), "109") << "the hundredth line";
  EXPECT_STREQ(Field(1, 7, 1), "17") << "the line after it";

  std::string manyLines;
  while (manyLines.size() < kLargeFileSize) manyLines += line(5, 55);
  // The second content has no line end at all, so a count of finished lines would never stop the
  // reading; skipping the rest of a long line has to be bounded as well.
  for (const std::string& content : {manyLines, std::string(kLargeFileSize, ' ')}) {
    EXPECT_LT(BytesReadBy([&] { LoadEasy(content); }), kFormatReadLimit);
  }
}

TEST_F(LevelParamsTest, EachDifficultyReadsItsOwnFileAndWindowsLineEndsReadTheSame) {
  WriteFile("Data\\easy.txt", "1;1;11;3;0;3;0,1,2;0;0;5000;4;50;25;3;\r\n");
  WriteFile("Data\\medium.txt", "1;1;22;3;0;3;0,1,2;0;0;5000;4;50;25;3;\r\n");
  // This file's last line has no line end, and must still be read.
  WriteFile("Data\\hard.txt", "1;1;33;3;0;3;0,1,2;0;0;5000;4;50;25;3;");
  game->LoadLevelParams();
  EXPECT_STREQ(Field(1, 1, 1), "11");
  EXPECT_STREQ(Field(2, 1, 1), "22");
  EXPECT_STREQ(Field(3, 1, 1), "33");
}

TEST_F(LevelParamsTest, LevelStartCopiesTheParametersAndF11ReloadLeavesARunningLevelAlone) {
  LoadLevels("1;1;12;4;50;3;0,2,5;0;0;5000;4;150;25;3;\n");
  s.GameMode = kAction;
  s.CurrentLevel = 1;
  game->StartLevel();
  EXPECT_EQ(s.RowsLeft, 12);
  EXPECT_EQ(s.MaxRunLength, 4);
  EXPECT_EQ(s.ColourCount, 3);
  EXPECT_EQ(s.ColourList[1], 0);
  EXPECT_EQ(s.ColourList[2], 2);
  EXPECT_EQ(s.ColourList[3], 5);
  // The interval is field 8 x 160 / 5000 in whole numbers, so 5000 gives 160.
  EXPECT_EQ(s.TickInterval, 160);
  EXPECT_EQ(s.MovesPerRow, 4);
  EXPECT_EQ(s.MovesPerRowHundredths, 400);

  WriteFile("Data\\easy.txt", "1;1;40;2;50;3;1,3,4;0;0;31;4;150;25;3;\n");
  s.ScreenId = PlayScreen;
  Key(plat::VK_F11);
  EXPECT_STREQ(Field(1, 1, 1), "40") << "the table is reloaded";
  EXPECT_EQ(s.RowsLeft, 12) << "the running level keeps what it copied";
  EXPECT_EQ(s.ColourList[1], 0);
  game->StartLevel();
  EXPECT_EQ(s.RowsLeft, 40);
  // 31 x 160 = 4960 falls just short of 5000; 32 would be the first value to give 1.
  EXPECT_EQ(s.TickInterval, 0) << "31 x 160 / 5000 truncates to 0";
}

}  // namespace
}  // namespace quellmar
