/*
 * Checks that a match written as text reads back equal, and that a damaged or foreign text is
 * refused without touching the match it was to fill. WriteMatch gives a first line with the form's
 * name and version, then lines of the form "key = values". LineOf and ReplaceLine find and change
 * single lines of that text, so each damaged case can start from a good one. The matches come from
 * a short played game or from a default Match with chosen fields set.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "persist/MatchFile.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The line of a key in a written match, without its line end; empty if there is none.
std::string LineOf(const std::string& text, const std::string& key) {
  // The line end before the key and the " =" after it make the match exact: "board" does not find
  // "board-size". The first line can never be found, as no line end precedes it.
  const size_t start = text.find("\n" + key + " =");
  if (start == std::string::npos) return "";
  return text.substr(start + 1, text.find('\n', start + 1) - start - 1);
}

// The text with the line of a key replaced (an empty replacement removes the line).
std::string ReplaceLine(std::string text, const std::string& key, const std::string& line) {
  // The key must be in the text, as its old line is what marks the place to change.
  const std::string old = LineOf(text, key);
  const size_t start = text.find("\n" + old + "\n") + 1;
  // The old line end goes too, so removing a line leaves no blank one behind.
  text.replace(start, old.size() + 1, line.empty() ? "" : line + "\n");
  return text;
}

class MatchFileTest : public GameFixture {
 protected:
  MatchFileTest() { LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n"); }

  // A game some moves and frames into an Action level.
  void PlaySomeMoves() {
    StartPlaying(kAction);
    for (int move = 0; move < 6; ++move) {
      Click(CellCenterX(move), CellCenterY(kBoardSize - 1));
      RunFrames(15);
    }
  }
};

TEST_F(MatchFileTest, APlayedGameReadsBackAsItWasWritten) {
  PlaySomeMoves();
  const Match& played = s.CurrentMatch();
  // Without this, a game still equal to a new Match would pass even if reading stored nothing.
  ASSERT_FALSE(played == Match{}) << "the moves changed nothing";
  const std::string text = WriteMatch(played);
  Match read;
  ASSERT_TRUE(ReadMatch(text, read));
  EXPECT_TRUE(read == played);
  // Comparing the texts as well does not depend on the match's own comparison.
  EXPECT_EQ(WriteMatch(read), text);
}

// Values at the edges of their fields' ranges, and those whose text needs every digit.
TEST_F(MatchFileTest, ValuesAtTheEdgesOfTheirRangesReadBackExactly) {
  struct Case {
    const char* what;
    std::function<void(Match&)> set;
  };
  // For example, 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits, and 0x80000000 is one more
  // than the highest int, so it must be read as unsigned.
  const Case cases[] = {
      {"a fraction with no short decimal form", [](Match& m) { m.SpecialChance = 0.1 + 0.2; }},
      {"the smallest fraction above zero", [](Match& m) { m.SpecialChance = DBL_TRUE_MIN; }},
      {"the lowest double", [](Match& m) { m.SpecialChance = -DBL_MAX; }},
      {"the lowest int", [](Match& m) { m.Score = INT_MIN; }},
      {"the highest int", [](Match& m) { m.Board[kFramedRows - 1][kFramedColumns - 1] = INT_MAX; }},
      {"the highest clock tick", [](Match& m) { m.ClockLast[kFrameClockCount - 1] = UINT32_MAX; }},
      {"the random state's top bit", [](Match& m) { m.RandomState = 0x80000000u; }},
      {"text bytes beyond its end, and the lowest byte",
       [](Match& m) {
         std::strcpy(m.SuperBonusText, "9");
         // This byte and the next lie behind the text's closing zero, so they survive only if the
         // whole array is written, not just the text up to its end.
         m.SuperBonusText[5] = 'x';
         m.SuperBonusText[11] = CHAR_MIN;
       }},
      {"the last entry of the music history",
       [](Match& m) { m.RandomMusicHistory[kHistorySize - 1] = 7; }},
      {"every flag turned over",
       [](Match& m) {
         // Turned over rather than set, so that each flag differs from its default whatever that
         // is.
         m.WarningArmed = !m.WarningArmed;
         m.ClearBonusArmed = !m.ClearBonusArmed;
         m.ResultJustEntered = !m.ResultJustEntered;
       }},
  };
  for (const Case& c : cases) {
    Match written;
    c.set(written);
    // A new match for each case: a field that reading skipped would keep its default and differ
    // from the one written.
    Match read;
    ASSERT_TRUE(ReadMatch(WriteMatch(written), read)) << c.what;
    EXPECT_TRUE(read == written) << c.what;
  }
}

// A text that is not a whole match of this version is refused and changes nothing.
TEST_F(MatchFileTest, ADamagedOrForeignTextIsRefusedAndLeavesTheMatchAsItWas) {
  PlaySomeMoves();
  // A copy, because the reads below are given the current match itself and could change it.
  const Match before = s.CurrentMatch();
  const std::string good = WriteMatch(before);
  const std::string board = LineOf(good, "board");
  const std::string firstLine = good.substr(0, good.find('\n'));
  std::string crlf;
  // Each line end becomes two characters; the rest stays as it was.
  for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Case {
    const char* what;
    std::string text;
  };
  // Each changed text differs from the good one in one respect, so its refusal has one cause. The
  // numbers sit just past a limit where there is one: 2147483648 is one above the highest int, 128
  // one above the highest signed byte.
  const Case cases[] = {
      {"empty", ""},
      {"the first line alone", firstLine + "\n"},
      {"another form", "quellmar-game" + good.substr(good.find(' '))},
      {"the next version",
       "quellmar-match " + std::to_string(kMatchFileVersion + 1) + good.substr(firstLine.size())},
      {"the version before",
       "quellmar-match " + std::to_string(kMatchFileVersion - 1) + good.substr(firstLine.size())},
      {"another board size",
       ReplaceLine(good, "board-size", "board-size = " + std::to_string(kBoardSize + 1))},
      {"the board size missing", ReplaceLine(good, "board-size", "")},
      {"a key missing", ReplaceLine(good, "score", "")},
      {"the last key missing", ReplaceLine(good, "panel-clock-start", "")},
      {"a key twice", good + "score = 5\n"},
      {"an unknown key", good + "colour = 3\n"},
      {"a line without its equals sign", good + "score 5\n"},
      {"a value too few", ReplaceLine(good, "board", board.substr(0, board.rfind(' ')))},
      {"a value too many", ReplaceLine(good, "waiting-row", LineOf(good, "waiting-row") + " 0")},
      {"no value", ReplaceLine(good, "score", "score =")},
      {"a word for a number", ReplaceLine(good, "score", "score = many")},
      {"a number with letters after it", ReplaceLine(good, "score", "score = 12ab")},
      {"two spaces before a value", ReplaceLine(good, "score", "score =  12")},
      {"a space after the last value", ReplaceLine(good, "score", "score = 12 ")},
      {"an int beyond its range", ReplaceLine(good, "score", "score = 2147483648")},
      {"a negative unsigned value", ReplaceLine(good, "random-state", "random-state = -1")},
      {"a flag neither 0 nor 1", ReplaceLine(good, "fast-drop", "fast-drop = 2")},
      {"a negative flag", ReplaceLine(good, "warning-armed", "warning-armed = -1")},
      {"a text byte beyond a byte",
       ReplaceLine(good, "super-bonus-text", "super-bonus-text = 128 0 0 0 0 0 0 0 0 0 0 0")},
      {"a fraction that is not a number",
       ReplaceLine(good, "special-chance", "special-chance = nan")},
      {"an endless fraction", ReplaceLine(good, "special-chance", "special-chance = inf")},
      {"a fraction too large", ReplaceLine(good, "special-chance", "special-chance = 1e999")},
      {"cut short in its last line", good.substr(0, good.size() - 1)},
      {"cut short in the board", good.substr(0, good.find(board) + board.size() / 2)},
      {"Windows line ends", crlf},
  };
  for (const Case& c : cases) {
    // Guards the table itself: a replacement that left the text as it was would test nothing.
    ASSERT_TRUE(c.text != good) << c.what << ": the damage changed nothing";
    EXPECT_FALSE(ReadMatch(c.text, s.CurrentMatch())) << c.what;
    // Some texts go wrong only at their very end, such as the one with a second score line, so
    // values read before the fault must not have reached the match.
    EXPECT_TRUE(s.CurrentMatch() == before) << c.what;
  }
}

}  // namespace
}  // namespace quellmar
