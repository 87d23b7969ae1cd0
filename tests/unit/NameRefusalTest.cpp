// Typing a new player's name: the name is made of typed characters only, never of keys; a
// character the name cannot take is refused audibly, and the name and its caret stay as
// they were. All of it through the window procedure, in the messages the platform sends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "audio/SoundFiles.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class NameRefusalTest : public GameFixture {
 protected:
  void OpenDialog(const char* name) {
    s.ScreenId = NewPlayerDialog;
    std::snprintf(s.NewPlayerName, sizeof s.NewPlayerName, "%s", name);
  }
};

// Keys without a character, and character keys pressed without the text they type (the
// text arrives as a message of its own): none of them writes into the name.
TEST_F(NameRefusalTest, KeysThatAreNotTextAddNothing) {
  const struct {
    const char* name;
    int key;
  } keys[] = {
      {"Left", 0x25},          {"Up", plat::VK_UP},   {"Right", 0x27},
      {"Down", plat::VK_DOWN}, {"Home", 0x24},        {"End", 0x23},
      {"Delete", 0x2E},        {"Insert", 0x2D},      {"keypad 1", 0x61},
      {"F1", plat::VK_F1},     {"F12", plat::VK_F12}, {"Page up", 0x21},
      {"letter key", 'Q'},     {"digit key", '5'},    {"space bar", plat::VK_SPACE},
      {"semicolon key", 0xBA}, {"Tab", 0x09},
  };
  for (const bool held : {false, true}) {
    for (const auto& k : keys) {
      OpenDialog("ANN");
      const int before = Clicks();
      Key(k.key, false, held);
      EXPECT_STREQ(s.NewPlayerName, "ANN") << k.name << (held ? " held" : "");
      EXPECT_EQ(Clicks(), before) << k.name << (held ? " held" : "");
      EXPECT_EQ(s.ScreenId, NewPlayerDialog) << k.name;
    }
  }
}

// The keys of the fault report, then Enter: the empty name is not confirmed; typed text
// after them is, and the roster holds exactly it.
TEST_F(NameRefusalTest, ANameTypedAmongCursorAndFunctionKeysHoldsOnlyTheText) {
  game->LoadRoster();
  game->PushScreen(ChoosePlayerScreen);
  game->PushScreen(NewPlayerDialog);
  const int players = s.PlayerCount;
  for (int key : {0x25, 0x26, 0x27, 0x28, 0x24, 0x23, 0x2E, 0x2D, 0x61, 0x70, 0x7B}) Key(key);
  Key(plat::VK_RETURN);
  ASSERT_EQ(s.ScreenId, NewPlayerDialog) << "nothing was typed, so Enter confirms nothing";
  Type("Ann");
  Key(0x25);
  Key(plat::VK_F12);
  Key(plat::VK_RETURN);
  ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
  ASSERT_EQ(s.PlayerCount, players + 1);
  EXPECT_STREQ(s.Players[1].Name, "ANN");
  EXPECT_NE(ReadFile("Data\\VazezPlayer.txt").find("!ANN!"), std::string::npos);
}

TEST_F(NameRefusalTest, TypedCharactersJoinTheNameOrClick) {
  struct Case {
    const char* name;
    const char* typed;  // UTF-8
    const char* after;
    int clicks;
  };
  const Case cases[] = {
      {"", "abc", "ABC", 0},  // letters as capitals, whatever the Shift state
      {"", "XyZ", "XYZ", 0},
      {"ANN", " 07", "ANN 07", 0},
      {"", "#-.~;`{", "#-.~;`{", 0},  // the signs of plain ASCII
      {"", "!", "", 1},               // the separator of the score files
      {"ANN", "!", "ANN", 1},
      {"A", "b!c", "ABC", 1},
      {"ABCDEFGHIJK", "l", "ABCDEFGHIJK", 1},  // already eleven characters
      {"ABCDEFGHIJK", "!", "ABCDEFGHIJK", 1},
      {"", "abcdefghijkl", "ABCDEFGHIJK", 1},  // the first eleven
      {"ANN", "\xC3\xA9", "ANN", 1},           // a two-byte character clicks once
      {"ANN", "\xE2\x82\xAC", "ANN", 1},       // the euro sign, three bytes
      {"ANN", "\xF0\x9F\x98\x80", "ANN", 1},   // beyond 16 bits: two halves, one click
      {"AN", "\xC3\xA9n", "ANN", 1},
      {"ANN", "\t", "ANN", 0},  // control characters are the keys' business
      {"ANN", "\x7F", "ANN", 0},
  };
  for (const Case& c : cases) {
    OpenDialog(c.name);
    const int before = Clicks();
    const int caretX = game->TextWidth(s.NewPlayerName);
    Type(c.typed);
    EXPECT_STREQ(s.NewPlayerName, c.after) << c.name << " + " << c.typed;
    EXPECT_EQ(Clicks() - before, c.clicks) << c.name << " + " << c.typed;
    if (std::strcmp(c.name, c.after) == 0) {
      EXPECT_EQ(game->TextWidth(s.NewPlayerName), caretX)
          << "the caret, drawn after the name, stays put";
    }
    EXPECT_EQ(s.ScreenId, NewPlayerDialog);
  }
}

// Enter and Backspace stay keys: Backspace takes one character back, held or not, and
// does nothing to an empty name; the caret, hidden at eleven, blinks again after it.
TEST_F(NameRefusalTest, BackspaceTakesBackOneCharacter) {
  OpenDialog("");
  Type("abcdefghijk");
  RunFrames(30);
  EXPECT_STREQ(s.CaretText, "") << "no caret at eleven";
  Key(plat::VK_BACK);
  EXPECT_STREQ(s.NewPlayerName, "ABCDEFGHIJ");
  Key(plat::VK_BACK, false, true);
  EXPECT_STREQ(s.NewPlayerName, "ABCDEFGHI");
  EXPECT_TRUE(RunUntil([&] { return s.CaretText[0] != '\0'; }, 60)) << "the caret blinks again";
  OpenDialog("");
  Key(plat::VK_BACK);
  EXPECT_STREQ(s.NewPlayerName, "");
  EXPECT_EQ(s.ScreenId, NewPlayerDialog);
}

}  // namespace
}  // namespace quellmar
