// Typing a new player's name: a character the name cannot take is refused audibly, and the
// name and its caret stay as they were.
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
  void Type(int virtualKey) {
    platform.Post(plat::WM_KEYDOWN, static_cast<uintptr_t>(virtualKey));
    platform.DispatchPending();
  }
};

TEST_F(NameRefusalTest, ARefusedCharacterClicksAndLeavesTheNameAlone) {
  struct Case {
    const char* name;
    int key;
    const char* after;
    int clicks;
  };
  const Case cases[] = {
      {"", '!', "", 1},  // the separator of the score files
      {"ANN", '!', "ANN", 1},
      {"ABCDEFGHIJK", 'L', "ABCDEFGHIJK", 1},  // already eleven characters
      {"ABCDEFGHIJK", '!', "ABCDEFGHIJK", 1},
      {"ANN", 'E', "ANNE", 0},  // taken: no sound
      {"ANN", ' ', "ANN ", 0},
      {"ANN", plat::VK_BACK, "AN", 0},
  };
  for (const Case& c : cases) {
    OpenDialog(c.name);
    const int before = Clicks();
    const size_t caretX = static_cast<size_t>(game->TextWidth(s.NewPlayerName));
    Type(c.key);
    EXPECT_STREQ(s.NewPlayerName, c.after) << c.name << " + " << c.key;
    EXPECT_EQ(Clicks() - before, c.clicks) << c.name << " + " << c.key;
    if (std::strcmp(c.name, c.after) == 0) {
      EXPECT_EQ(static_cast<size_t>(game->TextWidth(s.NewPlayerName)), caretX)
          << "the caret, drawn after the name, stays put";
    }
    EXPECT_EQ(s.ScreenId, NewPlayerDialog);
  }
}

}  // namespace
}  // namespace quellmar
