// A new player on a full list of fifty would push the last one off with all of their
// progress: the game asks first, naming that player, and only Yes makes room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The roster file's line of a player who has passed no level.
std::string NewPlayerLine(const std::string& name) {
  std::string line = std::to_string(name.size()) + "!" + name + "!";
  for (int k = 1; k <= kProgressFields; ++k) line += "0!";
  return line + "\n";
}

// Player i of a stored list, with some progress of their own so that a lost record shows.
std::string StoredLine(int i) {
  const std::string name = i == 1 ? "FIRST" : "P" + std::to_string(i);
  std::string line = std::to_string(name.size()) + "!" + name + "!";
  for (int k = 1; k <= kProgressFields; ++k) line += std::to_string((i + k) % 7) + "!";
  return line + "\n";
}

class RosterFullQuestionTest : public GameFixture {
 protected:
  // A stored list of this many players, the last one named lastName, read as at start-up;
  // the player list is open, as the main menu opens it.
  void StartWithPlayers(int count, const std::string& lastName = "LAST ONE") {
    for (int i = 1; i <= count; ++i) {
      lines_.push_back(i == count && count > 1 ? NewPlayerLine(lastName) : StoredLine(i));
    }
    std::string file;
    for (const std::string& line : lines_) file += line;
    WriteFile("Data\\VazezPlayer.txt", file);
    game->LoadRoster();
    ASSERT_EQ(s.PlayerCount, count);
    game->ResetScreenStack(MainMenu);
    game->PushScreen(ChoosePlayerScreen);
  }

  void ClickButton(int button) {
    Press(CenterX(button), CenterY(button));
    Release(CenterX(button), CenterY(button));
  }

  // The player reads the question before answering it: longer than a double click lasts.
  void ReadTheQuestion() { RunFrames(60); }

  // Opens the name entry from the list and types the name; confirms it by Enter or by Yes.
  void TypeNewPlayer(const char* name, bool byEnter) {
    ClickButton(NewPlayerButton);
    ASSERT_EQ(s.ScreenId, NewPlayerDialog);
    Type(name);
    if (byEnter) {
      Key(plat::VK_RETURN);
    } else {
      ClickButton(YesButton);
    }
  }

  // Every file below the game's Data folder, by path, with its bytes.
  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/Data")) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[entry.path().string()] = bytes.str();
    }
    return files;
  }

  std::vector<std::string> lines_;  // the stored list, first player first
};

TEST_F(RosterFullQuestionTest, OnlyAFullListAsksWhicheverWayTheNameIsConfirmed) {
  struct Case {
    int players;
    bool byEnter;
    bool asks;
  } cases[] = {{49, true, false}, {49, false, false}, {50, true, true}, {50, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " players, " + (c.byEnter ? "Enter" : "Yes"));
    lines_.clear();
    StartWithPlayers(c.players);
    TypeNewPlayer("zara", c.byEnter);
    if (c.asks) {
      EXPECT_EQ(s.ScreenId, RosterFullDialog);
      EXPECT_EQ(s.StackTop, 3) << "the question stands in place of the name entry";
      EXPECT_EQ(s.PlayerCount, kMaxPlayers) << "nobody is added before the answer";
      EXPECT_STREQ(s.Players[1].Name, "FIRST");
    } else {
      EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
      ASSERT_EQ(s.PlayerCount, c.players + 1);
      EXPECT_STREQ(s.Players[1].Name, "ZARA");
      EXPECT_STREQ(s.Players[c.players + 1].Name, "LAST ONE") << "nobody is dropped";
    }
  }
}

// Yes gives the list a full roster always got: the new player first, selected, the former
// fiftieth gone and everyone else one place down with their progress, saved at once.
TEST_F(RosterFullQuestionTest, YesAddsTheNewPlayerFirstAndDropsTheFiftieth) {
  StartWithPlayers(kMaxPlayers);
  TypeNewPlayer("zara", true);
  ASSERT_EQ(s.ScreenId, RosterFullDialog);
  ReadTheQuestion();
  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  EXPECT_EQ(s.StackTop, 2);
  ASSERT_EQ(s.PlayerCount, kMaxPlayers);
  EXPECT_EQ(s.RosterTop + s.RosterRow, 1) << "the new player is selected";
  std::string expected = NewPlayerLine("ZARA");
  for (int i = 0; i < kMaxPlayers - 1; ++i) expected += lines_[i];
  EXPECT_EQ(ReadFile("Data\\VazezPlayer.txt"), expected);
}

// No, by the button or by Escape, adds nobody: the list, its selection and every file stay
// as they were, and the player is back at the list, where a player of their choice can go.
TEST_F(RosterFullQuestionTest, NoOrEscapeLeavesTheListAndEveryFileAsTheyWere) {
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Escape" : "No");
    lines_.clear();
    StartWithPlayers(kMaxPlayers);
    s.RosterTop = 20;
    s.RosterRow = 3;
    game->SaveRoster();
    game->SaveSettings();
    const std::map<std::string, std::string> before = DataFiles();
    ASSERT_FALSE(before.empty());
    TypeNewPlayer("zara", false);
    ASSERT_EQ(s.ScreenId, RosterFullDialog);
    ReadTheQuestion();
    const int minimised = platform.MinimizeCount();
    if (byEscape) {
      Key(plat::VK_ESCAPE);
    } else {
      ClickButton(NoButton);
    }
    EXPECT_EQ(platform.MinimizeCount(), minimised) << "the answer does not hide the game";
    EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
    EXPECT_EQ(s.StackTop, 2);
    EXPECT_EQ(s.PlayerCount, kMaxPlayers);
    EXPECT_STREQ(s.Players[1].Name, "FIRST");
    EXPECT_STREQ(s.Players[kMaxPlayers].Name, "LAST ONE");
    EXPECT_EQ(s.RosterTop, 20);
    EXPECT_EQ(s.RosterRow, 3);
    EXPECT_EQ(DataFiles(), before);
  }
}

// The question's Yes stands where the name entry's Yes stood: a double click there confirms
// the name and must not also drop the fiftieth player. A click of its own, a moment later,
// answers; a press begun elsewhere and released on Yes does not.
TEST_F(RosterFullQuestionTest, OnlyAClickOfItsOwnAnswersYes) {
  StartWithPlayers(kMaxPlayers);
  TypeNewPlayer("zara", false);
  ASSERT_EQ(s.ScreenId, RosterFullDialog);
  RunFrame(30);
  ClickButton(YesButton);  // the second click of the double click on the name entry's Yes
  EXPECT_EQ(s.ScreenId, RosterFullDialog);
  EXPECT_STREQ(s.Players[kMaxPlayers].Name, "LAST ONE");

  ReadTheQuestion();
  Press(CenterX(NoButton) - 80, CenterY(NoButton) - 60);
  Release(CenterX(YesButton), CenterY(YesButton));
  EXPECT_EQ(s.ScreenId, RosterFullDialog) << "a press begun off Yes";
  EXPECT_STREQ(s.Players[kMaxPlayers].Name, "LAST ONE");

  ClickButton(YesButton);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  EXPECT_STREQ(s.Players[1].Name, "ZARA");
}

class RosterFullPictureTest : public RosterFullQuestionTest {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
  }

  // The dialog as the frame draws it over the list, with the fiftieth player named so.
  std::vector<uint32_t> DrawnDialog(const char* fiftieth) {
    std::snprintf(s.Players[kMaxPlayers].Name, kTextField, "%s", fiftieth);
    game->DrawScreen();
    std::vector<uint32_t> pixels;
    for (int y = kTop; y < kTop + kHeight; ++y) {
      for (int x = kLeft; x < kLeft + kWidth; ++x) pixels.push_back(game->Back()->Pixel(x, y));
    }
    return pixels;
  }

  static int PixelsApart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int apart = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) apart += a[i] != b[i];
    return apart;
  }

  // The dialog's place on the frame, and the field in it that the name is written into.
  static constexpr int kLeft = 170, kTop = 140, kWidth = 300, kHeight = 200;
  static constexpr int kFieldLeft = 210, kFieldTop = 214, kFieldRight = 430, kFieldBottom = 246;
};

// The question names the player the list would lose: the last by the stored order, not the
// first nor the one selected.
TEST_F(RosterFullPictureTest, TheQuestionNamesTheLastPlayerOfTheList) {
  StartWithPlayers(kMaxPlayers, "ZED");
  s.RosterTop = 1;
  s.RosterRow = 4;
  TypeNewPlayer("zara", true);
  ASSERT_EQ(s.ScreenId, RosterFullDialog);
  const std::vector<uint32_t> shown = DrawnDialog("ZED");
  for (int i = 1; i < kMaxPlayers; ++i) std::snprintf(s.Players[i].Name, kTextField, "ZED");
  const std::vector<uint32_t> allZed = DrawnDialog("ZED");
  for (int i = 1; i < kMaxPlayers; ++i) std::snprintf(s.Players[i].Name, kTextField, "ANN");
  EXPECT_EQ(PixelsApart(shown, allZed), 0) << "the name shown is the fiftieth's";
  EXPECT_GT(PixelsApart(DrawnDialog("ANN"), allZed), 0) << "the name is drawn at all";
  EXPECT_EQ(PixelsApart(DrawnDialog("ZED"), allZed), 0) << "only the fiftieth's name counts";
}

// The question's own picture fills the dialog, and even eleven of the widest letters stay
// inside the field: nothing else of the picture is drawn over.
TEST_F(RosterFullPictureTest, TheQuestionsPictureHoldsTheLongestNameInItsField) {
  StartWithPlayers(kMaxPlayers);
  TypeNewPlayer("zara", true);
  ASSERT_EQ(s.ScreenId, RosterFullDialog);
  const std::vector<uint32_t> blank = DrawnDialog("");
  plat::Surface* picture = game->Image(NewPlayerWarningImage);
  ASSERT_NE(picture, nullptr);
  int questionPixels = 0, entryPixels = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t drawn = blank[static_cast<size_t>(y) * kWidth + x];
      questionPixels += drawn == picture->Pixel(x, kHeight + y);
      entryPixels += drawn == picture->Pixel(x, y);
    }
  }
  EXPECT_EQ(questionPixels, kWidth * kHeight) << "the question is the lower dialog of its picture";
  EXPECT_LT(entryPixels, kWidth * kHeight) << "and not the name entry above it";

  const std::vector<uint32_t> longest = DrawnDialog("WWWWWWWWWWW");
  int changedInField = 0, changedOutside = 0;
  int leftmost = kLeft + kWidth, rightmost = kLeft;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * kWidth + x;
      if (longest[i] == blank[i]) continue;
      const int frameX = kLeft + x, frameY = kTop + y;
      const bool inField = frameX > kFieldLeft && frameX < kFieldRight && frameY > kFieldTop &&
                           frameY < kFieldBottom;
      (inField ? changedInField : changedOutside) += 1;
      leftmost = std::min(leftmost, frameX);
      rightmost = std::max(rightmost, frameX);
    }
  }
  EXPECT_GT(changedInField, 0);
  EXPECT_EQ(changedOutside, 0) << "letters from x " << leftmost << " to " << rightmost;
  EXPECT_LE(std::abs((leftmost + rightmost) - 2 * 320), 2) << "the name stands centred";
}

}  // namespace
}  // namespace quellmar
