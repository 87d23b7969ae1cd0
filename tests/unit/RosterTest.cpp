#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/SavedFiles.h"
#include "support/GameFixture.h"
#include "unit/BytesRead.h"

namespace quellmar {
namespace {

constexpr const char* kRosterFile = "Data\\VazezPlayer.txt";

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// "P" and the number; built by appending, which g++ 12 at -O3 does not misreport.
std::string PlayerName(int number) {
  std::string name = "P";
  name += std::to_string(number);
  return name;
}

// A fresh player's progress: 27 fields "0", each ended by "!".
const std::string kZeroFields = Repeat("0!", kProgressFields);

// Helpers that bring the roster to a known state; the tests then read the records straight from
// the game state.
class RosterTest : public GameFixture {
 protected:
  // Clears the whole array, not just the first PlayerCount records, so that no name or progress
  // from an earlier case can show through.
  void ClearRoster() {
    for (PlayerRecord& record : s.Players) record = PlayerRecord{};
    s.PlayerCount = 0;
  }
  // Players named P1 ... Pn, P1 first.
  void MakeRoster(int count) {
    ClearRoster();
    // AddPlayer puts the new record first, so adding from Pn down to P1 leaves P1 at the top.
    for (int i = count; i >= 1; --i) game->AddPlayer(PlayerName(i).c_str());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 1; i <= s.PlayerCount; ++i) names.push_back(s.Players[i].Name);
    return names;
  }
  // Writes the file and sets the stored view and name before loading, because LoadRoster checks
  // them against the records it has just read. The defaults select record 1 with no stored name.
  void Load(const std::string& content, int top = 1, int row = 0, const char* current = "") {
    WriteFile(kRosterFile, content);
    s.RosterTop = top;
    s.RosterRow = row;
    std::snprintf(s.CurrentPlayerName, kTextField, "%s", current);
    game->LoadRoster();
  }
};

// The length prefix, not the "!", bounds the name, so every printable name comes back whole.
TEST_F(RosterTest, NamesRoundTripBehindTheirLength) {
  struct Case {
    const char* name;
    const char* linePrefix;
  } cases[] = {
      {"Alice", "5!Alice!"},
      {"a!b", "3!a!b!"},
      {"!", "1!!!"},
      {"!!!", "3!!!!!"},
      {"NineChars", "9!NineChars!"},
      {"TenCharsAb", "10!TenCharsAb!"},
      {"ElevenChars", "11!ElevenChars!"},
      {"12 ", "3!12 !"},
      {" x ", "3! x !"},
  };
  ClearRoster();
  // With nine cases, " x " ends as record 1 and "Alice" as record 9.
  for (const Case& c : cases) game->AddPlayer(c.name);  // the last added is record 1
  // Only the outermost fields, 1 and 27, get values, so a shift by one field at either end shows
  // up in the file and after loading.
  std::snprintf(s.Players[1].LevelProgress[1], kTextField, "7");
  std::snprintf(s.Players[1].LevelProgress[27], kTextField, "50");
  game->SaveRoster();

  std::string expected;
  // The file lists record 1 first, which is the last case, so the expected text is built from the
  // end of the table.
  for (int i = static_cast<int>(std::size(cases)) - 1; i >= 0; --i) {
    bool first = (i == static_cast<int>(std::size(cases)) - 1);
    // The "7!", 25 zeros and "50!" make up the 27 fields of the one changed record.
    expected += std::string(cases[i].linePrefix) +
                (first ? "7!" + Repeat("0!", 25) + "50!" : kZeroFields) + "\n";
  }
  EXPECT_EQ(ReadFile(kRosterFile), expected);

  // Without clearing, a LoadRoster that did nothing would still find the right records in memory.
  ClearRoster();
  game->LoadRoster();
  ASSERT_EQ(s.PlayerCount, static_cast<int>(std::size(cases)));
  for (int i = 0; i < s.PlayerCount; ++i) {
    // Turns a case index into its record: case 0 is record 9, case 8 is record 1.
    const PlayerRecord& record = s.Players[s.PlayerCount - i];
    EXPECT_STREQ(record.Name, cases[i].name);
    bool first = (s.PlayerCount - i == 1);
    EXPECT_STREQ(record.LevelProgress[1], first ? "7" : "0") << cases[i].name;
    EXPECT_STREQ(record.LevelProgress[26], "0") << cases[i].name;
    EXPECT_STREQ(record.LevelProgress[27], first ? "50" : "0") << cases[i].name;
  }
}

TEST_F(RosterTest, OnlyTheFirstFiftyLinesAreRead) {
  // Both line ends must give the same records; the last field sits right before the line end,
  // where a stray "\r" would be kept.
  for (const char* lineEnd : {"\n", "\r\n"}) {
    std::string content;
    for (int i = 1; i <= 51; ++i) {
      std::string name = "N";
      name += std::to_string(i);
      content += std::to_string(name.size()) + "!" + name + "!" + Repeat("3!", 26) + "9!" + lineEnd;
    }
    ClearRoster();
    Load(content);
    ASSERT_EQ(s.PlayerCount, kMaxPlayers);
    EXPECT_STREQ(s.Players[1].Name, "N1");
    EXPECT_STREQ(s.Players[50].Name, "N50");
    EXPECT_STREQ(s.Players[50].LevelProgress[26], "3");
    EXPECT_STREQ(s.Players[50].LevelProgress[27], "9") << "no \"\\r\" is kept";
  }
}

TEST_F(RosterTest, AddingMovesEveryoneDownAndSelectsTheNewPlayer) {
  // A full roster makes the insertion push someone out: P50 drops off the end and P49 takes its
  // place.
  MakeRoster(kMaxPlayers);
  std::snprintf(s.CurrentPlayerName, kTextField, "P7");
  s.RosterTop = 5;
  s.RosterRow = 3;
  // Record 49 is P49, so its "12" must turn up in record 50 after the move.
  std::snprintf(s.Players[49].LevelProgress[4], kTextField, "12");
  game->AddPlayer("New");

  EXPECT_EQ(s.PlayerCount, kMaxPlayers);
  EXPECT_STREQ(s.Players[1].Name, "New");
  for (int k = 1; k <= kProgressFields; ++k) EXPECT_STREQ(s.Players[1].LevelProgress[k], "0");
  EXPECT_STREQ(s.Players[2].Name, "P1");
  EXPECT_STREQ(s.Players[50].Name, "P49") << "the former 50th is gone";
  EXPECT_STREQ(s.Players[50].LevelProgress[4], "12") << "records move with their progress";
  EXPECT_EQ(s.RosterTop, 1);
  EXPECT_EQ(s.RosterRow, 0);
  EXPECT_STREQ(s.CurrentPlayerName, "P7") << "the current player follows only SelectPlayer";

  // The selection was reset to 1 + 0, the new record, so only now does the current name change.
  game->SelectPlayer();
  EXPECT_STREQ(s.CurrentPlayerName, "New");
}

TEST_F(RosterTest, RemovingCorrectsTheViewAndNeverEmptiesTheRoster) {
  // The record removed is top + row: 4 + 6 is P10. Nine players are then left, and a top of 3 with
  // row 6 selects the ninth. With top at 1 there is nothing to scroll back, so {5, 1, 4} moves to
  // row 3 instead.
  struct Case {
    int count, top, row;
    const char* removed;  // nullptr: nothing is removed
    int wantTop, wantRow;
  } cases[] = {
      {1, 1, 0, nullptr, 1, 0},  // the last player stays
      {5, 1, 4, "P5", 1, 3},     // last of the list in the last row: the highlight moves up
      {5, 1, 2, "P3", 1, 2},     {5, 1, 0, "P1", 1, 0},
      {10, 4, 6, "P10", 3, 6},  // scrolled to the end: the list scrolls back instead
      {20, 5, 3, "P8", 5, 3},    {20, 13, 6, "P19", 12, 6},
      {20, 14, 6, "P20", 13, 6},
  };
  for (const Case& c : cases) {
    MakeRoster(c.count);
    s.RosterTop = c.top;
    s.RosterRow = c.row;
    // The expected names are the list before the removal less one, so the order of the others is
    // checked too.
    std::vector<std::string> want = Names();
    if (c.removed != nullptr) std::erase(want, std::string(c.removed));
    game->RemoveSelectedPlayer();
    EXPECT_EQ(Names(), want) << c.count << " " << c.top << " " << c.row;
    EXPECT_EQ(s.RosterTop, c.wantTop) << c.count << " " << c.top << " " << c.row;
    EXPECT_EQ(s.RosterRow, c.wantRow) << c.count << " " << c.top << " " << c.row;
    EXPECT_LE(s.RosterTop + s.RosterRow, s.PlayerCount) << "the selection names a player";
  }
}

TEST_F(RosterTest, AStoredSelectionThatDoesNotMatchMakesTheFirstPlayerCurrent) {
  const std::string roster =
      "3!Ann!" + kZeroFields + "\n3!Bob!" + kZeroFields + "\n3!Cid!" + kZeroFields + "\n";
  struct Case {
    int top, row;
    const char* current;
    const char* wantCurrent;
    int wantTop, wantRow;
  } cases[] = {
      {1, 1, "Bob", "Bob", 1, 1},
      {2, 1, "Cid", "Cid", 1, 2},  // a view the list cannot show shows the same player
      {1, 1, "bob", "Ann", 1, 1},  // names compare case-sensitively
      {1, 1, "Cid", "Ann", 1, 1},  // a name of another record
      {3, 1, "Cid", "Ann", 1, 0},  // beyond the roster
      {0, 0, "", "Ann", 1, 0},     // no settings file: no view stored
      {3, -1, "Bob", "Ann", 1, 0},
      {INT_MAX, 1, "Ann", "Ann", 1, 0},
      {INT_MIN, 0, "Ann", "Ann", 1, 0},
  };
  for (const Case& c : cases) {
    Load(roster, c.top, c.row, c.current);
    EXPECT_STREQ(s.CurrentPlayerName, c.wantCurrent) << c.top << " " << c.row << " " << c.current;
    EXPECT_EQ(s.RosterTop, c.wantTop) << c.top << " " << c.row << " " << c.current;
    EXPECT_EQ(s.RosterRow, c.wantRow) << c.top << " " << c.row << " " << c.current;
  }
}

TEST_F(RosterTest, AMissingOrEmptyRosterStartsWithOnePlayer) {
  for (bool present : {false, true}) {
    // The first round ends by saving a roster, so the file has to go before the second round
    // decides what is there.
    std::filesystem::remove(platform.Files().Resolve(kRosterFile));
    if (present) WriteFile(kRosterFile, "");
    ClearRoster();
    // A leftover view and name that fit no record must give way to the new player.
    s.RosterTop = 4;
    s.RosterRow = 2;
    std::snprintf(s.CurrentPlayerName, kTextField, "Gone");
    game->LoadRoster();
    ASSERT_EQ(s.PlayerCount, 1) << present;
    EXPECT_STREQ(s.Players[1].Name, "PLAYER");
    for (int k = 1; k <= kProgressFields; ++k) EXPECT_STREQ(s.Players[1].LevelProgress[k], "0");
    EXPECT_STREQ(s.CurrentPlayerName, "PLAYER");
    // Only the sum is checked, since the sum is what selects the record.
    EXPECT_EQ(s.RosterTop + s.RosterRow, 1);
    game->SaveRoster();
    EXPECT_EQ(ReadFile(kRosterFile), "6!PLAYER!" + kZeroFields + "\n");
  }
}

// Damaged lines are read as far as they go, never past their end or a field's buffer.
TEST_F(RosterTest, MalformedLinesStayWithinTheLine) {
  struct Case {
    std::string line;
    std::string name;
    const char* field1;
    const char* field2;
  } cases[] = {
      // Fields the line lacks, or that hold no level number, read as no level passed.
      {"9!abc!1!\n", "abc!1!", "0", "0"},  // the length runs past the line
      {"3!abc", "abc", "0", "0"},          // the file ends inside the name's line
      {"3!abcX1!2!\n", "abc", "0", "2"},   // no "!" after the name: nothing is skipped
      {"3!abc!1!2\n", "abc", "1", "0"},    // the last field lacks its "!"
      // A line without a name is no player: the roster starts with its one player.
      {"\n", "PLAYER", "0", "0"},
      {"7\n", "PLAYER", "0", "0"},
      {"!!\n", "PLAYER", "0", "0"},
      {"-5!ab!1!\n", "PLAYER", "0", "0"},
      // A name longer than the 11 characters of name entry is cut to them.
      {"99!" + std::string(250, 'n'), std::string(11, 'n'), "0", "0"},
      {std::string("3!a\0c!1!\n", 9), "a", "0", "0"},  // a NUL ends the line's text
      {"3!\x01\xff\x7f!9!\n", "\x01\xff\x7f", "9", "0"},
      {"1!\r!4!\r\n", "\r", "4", "0"},
  };
  for (const Case& c : cases) {
    ClearRoster();
    Load(c.line);
    ASSERT_EQ(s.PlayerCount, 1) << c.line;
    EXPECT_EQ(s.Players[1].Name, c.name) << c.line;
    EXPECT_STREQ(s.Players[1].LevelProgress[1], c.field1) << c.line;
    EXPECT_STREQ(s.Players[1].LevelProgress[2], c.field2) << c.line;
    EXPECT_STREQ(s.Players[1].LevelProgress[3], "0") << c.line;
  }
}

TEST_F(RosterTest, FieldsBeyondTheTwentySeventhAreIgnored) {
  std::string line = "1!a!";
  // Each field holds its own number, so field 27 reading "27" proves that none was skipped.
  for (int k = 1; k <= 40; ++k) line += std::to_string(k) + "!";
  Load(line + "\n");
  EXPECT_STREQ(s.Players[1].LevelProgress[27], "27");
  game->SaveRoster();
  // Saving writes the line up to and including "27!"; fields 28 to 40 are lost for good.
  EXPECT_EQ(ReadFile(kRosterFile), line.substr(0, line.find("28!")) + "\n");
}

// A line longer than the reader's 255 characters is no player, and no piece of it is.
TEST_F(RosterTest, ALineBeyondTheReadersLineIsNoPlayerNorAnyPieceOfIt) {
  const std::string record = "3!abc!" + kZeroFields;
  struct Case {
    std::string line;
    bool player;
  } cases[] = {
      {record + std::string(255 - record.size(), ' ') + "\n", true},
      {record + std::string(255 - record.size(), ' ') + "\r\n", true},
      {record + std::string(255 - record.size(), ' '), true},  // the last line, without "\n"
      {record + std::string(256 - record.size(), ' ') + "\n", false},
      {"3!abc!" + std::string(294, '7') + "!\n", false},
      {Repeat(record, 5) + "\n", false},  // every piece of it would look like a record
  };
  for (const Case& c : cases) {
    // Bob follows on the next line, where there is one.
    const bool lineEnds = c.line.back() == '\n';
    ClearRoster();
    Load(c.line + (lineEnds ? "3!Bob!" + kZeroFields + "\n" : ""));
    std::vector<std::string> want;
    if (c.player) want.push_back("abc");
    if (lineEnds) want.push_back("Bob");
    if (want.empty()) want.push_back("PLAYER");
    EXPECT_EQ(Names(), want) << c.line.size() << " characters";
  }
}

// A roster of junk keeps its players and nothing else, and is read only as far as a roster
// can reach, however large the file.
TEST_F(RosterTest, JunkAroundThePlayersIsNeitherReadNorSavedAsPlayers) {
  const std::string ann = "3!Ann!" + Repeat("4!", kProgressFields) + "\n";
  const std::string bob = "3!Bob!" + kZeroFields + "\n";
  const std::string junk =
      "\n!!\nhello world\n0!!" + kZeroFields + "\n" + std::string("\0\0\0\n", 4) + "  \n";
  Load(ann + junk + bob + junk, 1, 1, "Bob");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_STREQ(s.CurrentPlayerName, "Bob") << "the players keep their places in the list";
  game->SaveRoster();
  EXPECT_EQ(ReadFile(kRosterFile), ann + bob);
}

// A roster that runs on far beyond what fifty players fill (a huge line, a million lines) is
// read no further than that, told as unreadable and never saved over: the players after the
// damage are still in the file.
TEST_F(RosterTest, ARosterFarBeyondItsFormatIsToldAndKept) {
  const std::string ann = "3!Ann!" + Repeat("4!", kProgressFields) + "\n";
  const std::string bob = "3!Bob!" + kZeroFields + "\n";
  std::string huge;
  while (huge.size() < kLargeFileSize) huge += "3!Eve!" + kZeroFields;
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"a huge line", ann + huge + "\n" + bob},
      {"a huge line and a million players", ann + huge + Repeat("\n" + bob, 200000)},
      {"a million empty lines", Repeat("\n", 1000000) + bob},
  };
  for (const Case& c : cases) {
    ClearRoster();
    s.FileUnreadable[kRosterFileIndex] = false;
    const size_t boxes = platform.MessageBoxes().size();
    WriteFile(kRosterFile, c.content);
    EXPECT_LT(BytesReadBy([&] { game->LoadRoster(); }), kFormatReadLimit) << c.name;
    EXPECT_EQ(Names(), std::vector<std::string>{"PLAYER"}) << c.name;
    ASSERT_EQ(platform.MessageBoxes().size(), boxes + 1) << c.name;
    EXPECT_NE(platform.MessageBoxes().back().text.find("VazezPlayer.txt"), std::string::npos);
    game->AddPlayer("Zed");
    EXPECT_TRUE(ReadFile(kRosterFile) == c.content) << c.name << ": the file is kept";
  }
  // Fifty players and then more lines: the rest is not read, as always.
  std::string fifty;
  for (int i = 1; i <= kMaxPlayers + 5; ++i) {
    const std::string name = PlayerName(i);
    fifty += std::to_string(name.size()) + "!" + name + "!" + kZeroFields + "\n";
  }
  ClearRoster();
  s.FileUnreadable[kRosterFileIndex] = false;
  Load(fifty);
  EXPECT_EQ(s.PlayerCount, kMaxPlayers);
  EXPECT_FALSE(s.FileUnreadable[kRosterFileIndex]);
}

// The list shows seven players from its top, which never passes the last full page. A stored
// view that names a player the list could not show that way shows the same player, with
// the top moved as little as it must.
TEST_F(RosterTest, AStoredViewTheListCannotShowShowsTheSamePlayer) {
  struct Case {
    int count, top, row;
    int wantTop, wantRow;
  } cases[] = {
      {50, 48, 0, 44, 4}, {50, 44, 6, 44, 6}, {50, 45, 5, 44, 6}, {50, 50, 0, 44, 6},
      {50, 1, 10, 5, 6},  {50, 1, 49, 44, 6}, {50, 20, 3, 20, 3}, {8, 2, 6, 2, 6},
      {8, 3, 5, 2, 6},    {8, 3, 0, 2, 1},    {7, 1, 6, 1, 6},    {7, 2, 0, 1, 1},
      {6, 1, 5, 1, 5},    {6, 2, 4, 1, 5},    {3, 3, 0, 1, 2},    {1, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    std::string roster;
    for (int i = 1; i <= c.count; ++i)
      roster += "4!" + PlayerName(100 + i) + "!" + kZeroFields + "\n";
    const std::string selected = PlayerName(100 + c.top + c.row);
    Load(roster, c.top, c.row, selected.c_str());
    const std::string where = std::to_string(c.count) + " players, " + std::to_string(c.top) +
                              " / " + std::to_string(c.row);
    EXPECT_EQ(s.RosterTop, c.wantTop) << where;
    EXPECT_EQ(s.RosterRow, c.wantRow) << where;
    EXPECT_STREQ(s.CurrentPlayerName, selected.c_str()) << where;
  }
}

// Deleting removes the selected player only; a selection that names none removes nobody.
TEST_F(RosterTest, DeletingASelectionBeyondTheRosterRemovesNobody) {
  for (int row : {3, 5}) {
    MakeRoster(3);
    s.RosterTop = 1;
    s.RosterRow = row;
    game->RemoveSelectedPlayer();
    EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "P2", "P3"})) << row;
  }
}

TEST_F(RosterTest, PassingALevelRaisesOnlyItsOwnFieldAndNeverLowersIt) {
  // Fields come in steps of nine per difficulty and three per mode: difficulty 2 in Strategy is 1
  // + 9 + 3 = 13, and difficulty 3 in Puzzle is 1 + 18 + 6 = 25. An empty text counts as no level,
  // so reaching level 1 replaces it.
  struct Case {
    int difficulty, mode;
    const char* stored;
    int level;
    int field;
    const char* want;
  } cases[] = {
      {1, kAction, "0", 2, 1, "2"},    {1, kAction, "5", 3, 1, "5"},
      {1, kAction, "5", 5, 1, "5"},    {1, kAction, "5", 6, 1, "6"},
      {2, kStrategy, "4", 9, 13, "9"}, {3, kPuzzle, "12", 13, 25, "13"},
      {3, kAction, "", 1, 19, "1"},
  };
  for (const Case& c : cases) {
    MakeRoster(3);
    s.RosterTop = 1;
    // 1 + 1 selects record 2, leaving a neighbour on either side to show a write to the wrong
    // record.
    s.RosterRow = 1;
    s.Difficulty = c.difficulty;
    s.GameMode = c.mode;
    EXPECT_EQ(game->ProgressFieldNumber(), c.field);
    std::snprintf(s.Players[2].LevelProgress[c.field], kTextField, "%s", c.stored);
    game->RecordLevelReached(c.level);
    EXPECT_STREQ(game->SelectedProgress(), c.want) << c.field << " " << c.level;
    // Every other field of all three players must still hold the "0" it was created with.
    for (int i = 1; i <= 3; ++i) {
      for (int k = 1; k <= kProgressFields; ++k) {
        if (i == 2 && k == c.field) continue;
        EXPECT_STREQ(s.Players[i].LevelProgress[k], "0") << "record " << i << " field " << k;
      }
    }
  }
}

}  // namespace
}  // namespace quellmar
