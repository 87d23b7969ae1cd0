// The player data from the files at start-up to the files at shut-down.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::string TableFile(int table) { return "Data\\Rekord" + std::to_string(table) + ".txt"; }

const std::string kZeroFields = Repeat("0!", kProgressFields);

// Files may grow to a few bytes only while this lives, as on a disk that is full.
// The text of the box that tells of a save in which no file could be written.
const std::string kEveryFileNamed =
    "VazezPlayer.txt, Rekord1.txt, Rekord2.txt, Rekord3.txt, Rekord4.txt, Rekord5.txt, "
    "Rekord6.txt, Rekord7.txt, Rekord8.txt, Rekord9.txt, GameState.txt, Preferences.txt";

class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails instead
    rlimit tiny = saved_;
    tiny.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
};

class StartupDataTest : public GameFixture {
 protected:
  StartupDataTest() {
    // The fixture starts on the main menu; start-up must set its own first screen.
    s.StackTop = 4;
    s.ScreenStack[2] = PlayScreen;
    s.ScreenId = PlayScreen;
    s.OverButton = true;
    s.LoadingProgress = 40;
  }
  // Players N1 ... Nn.
  void WriteRoster(int count) {
    std::string content;
    for (int i = 1; i <= count; ++i) {
      std::string name = std::string("N").append(std::to_string(i));
      content += std::to_string(name.size()) + "!" + name + "!" + kZeroFields + "\n";
    }
    WriteFile("Data\\VazezPlayer.txt", content);
  }
  void WriteSettings(int top, int row, const char* name, int mode, int difficulty) {
    WriteFile("Data\\GameState.txt", std::to_string(top) + "\n" + std::to_string(row) + "\n" +
                                         name + "\n" + std::to_string(mode) + "\n" +
                                         std::to_string(difficulty) + "\n100\n120\n0\n");
  }
  void StartUp() {
    game->LoadSettings();
    game->LoadStartupData();
  }
  void ExpectFirstScreen() {
    EXPECT_EQ(s.StackTop, 1);
    EXPECT_EQ(s.ScreenStack[1], LoadingScreen);
    EXPECT_EQ(s.ScreenId, LoadingScreen);
    EXPECT_FALSE(s.OverButton) << "the arrow cursor shows";
    EXPECT_EQ(s.LoadingProgress, 0);
  }
  std::vector<int> Tabs(const int* tabs) { return {tabs[1], tabs[2], tabs[3]}; }
  std::vector<int> ChoiceButtons() {
    return {s.MenuButtonState[1], s.MenuButtonState[2], s.MenuButtonState[3],
            s.MenuButtonState[4], s.MenuButtonState[5], s.MenuButtonState[6]};
  }
};

TEST_F(StartupDataTest, StartUpReadsEveryFileAndShowsTheLoadingScreen) {
  WriteSettings(2, 1, "N3", kStrategy, 3);
  WriteRoster(5);
  WriteFile("Data\\Rekord4.txt", "N3!hard!7!900\r\n");
  LoadLevels("1;50;20;4;0;3;0,1,2;0;0;5000;4;50;25;3;\n");
  s.ModeTab[1] = 2;
  s.VariantTab[3] = 2;
  StartUp();

  EXPECT_EQ(s.PlayerCount, 5);
  EXPECT_STREQ(s.CurrentPlayerName, "N3");
  EXPECT_STREQ(s.ScoreTables[4].Entries[1].Score, "900");
  EXPECT_STREQ(s.ScoreTables[4].Entries[2].Score, "0");
  EXPECT_STREQ(s.LevelParams[3][1][1], "20");
  EXPECT_EQ(s.RosterKnobY, (2 * 128) / 5 + 121);
  ExpectFirstScreen();
  EXPECT_EQ(Tabs(s.VariantTab), (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(Tabs(s.ModeTab), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(ChoiceButtons(), (std::vector<int>{0, 2, 0, 0, 0, 2}));
}

TEST_F(StartupDataTest, TheKnobFollowsTheSelectionWithinTheRoster) {
  struct Case {
    int players, top, row;
    int knob;
  } cases[] = {
      {1, 1, 0, 121},           {3, 1, 2, 121 + 256 / 3},  // 85.3 truncates to 85
      {5, 2, 1, 121 + 256 / 5}, {50, 44, 6, 121 + 49 * 128 / 50},
      {5, 9, 0, 121},  // beyond the roster: the first player
  };
  for (const Case& c : cases) {
    WriteRoster(c.players);
    WriteSettings(c.top, c.row, "N1", kAction, 1);
    StartUp();
    EXPECT_EQ(s.RosterKnobY, c.knob) << c.players << " " << c.top << " " << c.row;
  }
}

TEST_F(StartupDataTest, AnEmptyDataFolderStartsWithOnePlayerAndEmptyTables) {
  StartUp();
  EXPECT_EQ(s.PlayerCount, 1);
  EXPECT_STREQ(s.CurrentPlayerName, "PLAYER");
  EXPECT_EQ(s.RosterKnobY, 121);
  EXPECT_EQ(s.GameMode, kAction);
  EXPECT_EQ(s.Difficulty, 1);
  EXPECT_TRUE(s.Windowed);
  for (int t = 1; t <= kScoreTableCount; ++t) {
    EXPECT_STREQ(s.ScoreTables[t].Entries[10].Score, "0");
  }
  ExpectFirstScreen();
  EXPECT_EQ(Tabs(s.ModeTab), (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(ChoiceButtons(), (std::vector<int>{2, 0, 0, 2, 0, 0}));
}

// A run reads everything, enters one game and writes everything back: the files it did not
// change come back byte for byte, and a fresh start-up sees what the run left.
TEST_F(StartupDataTest, ARunKeepsWhatItDidNotChange) {
  WriteSettings(1, 1, "N2", kStrategy, 2);
  WriteRoster(3);
  for (int t = 1; t <= kScoreTableCount; ++t) {
    WriteFile(TableFile(t).c_str(),
              std::string("T").append(std::to_string(t)) + "!easy!1!500\n" + Repeat("!!!0\n", 9));
  }
  StartUp();
  s.CurrentLevel = 6;
  game->RecordLevelReached(6);
  s.Score = 700;
  game->InsertScore();
  game->AddPlayer("Zed");
  game->SelectPlayer();
  game->SavePlayerData();

  EXPECT_EQ(platform.BeepCount(), 0);
  EXPECT_TRUE(platform.MessageBoxes().empty());
  for (int t = 1; t <= kScoreTableCount; ++t) {
    std::string old = std::string("T").append(std::to_string(t)) + "!easy!1!500\n";
    std::string want =
        t == 4 ? "N2!medium!6!700\n" + old + Repeat("!!!0\n", 8) : old + Repeat("!!!0\n", 9);
    EXPECT_EQ(ReadFile(TableFile(t).c_str()), want) << "table " << t;
  }
  EXPECT_EQ(ReadFile("Data\\VazezPlayer.txt"),
            "3!Zed!" + kZeroFields + "\n2!N1!" + kZeroFields + "\n2!N2!" + Repeat("0!", 12) + "6!" +
                Repeat("0!", 14) + "\n2!N3!" + kZeroFields + "\n");
  EXPECT_EQ(ReadFile("Data\\GameState.txt"), "1\n0\nZed\n2\n2\n100\n120\n0\n");
}

TEST_F(StartupDataTest, SavingIntoADataFolderThatIsAFileReportsEachFailure) {
  StartUp();
  std::filesystem::remove_all(root + "/Data");
  WriteFile("Data", "not a folder");
  game->SavePlayerData();
  game->SavePlayerData();
  ASSERT_EQ(platform.MessageBoxes().size(), 1u) << "one box names every file, once";
  EXPECT_EQ(platform.MessageBoxes()[0].text, kEveryFileNamed);
  EXPECT_EQ(platform.MessageBoxes()[0].caption, "Error write to file");
  EXPECT_EQ(platform.MessageBoxes()[0].type, plat::MB_ICONSTOP);
  EXPECT_EQ(ReadFile("Data"), "not a folder");
}

// A save that runs out of room leaves every old file as it was, never a truncated one.
TEST_F(StartupDataTest, SavingOnAFullDiskKeepsTheOldFiles) {
  WriteSettings(1, 0, "N1", kAction, 1);
  WriteRoster(2);
  for (int t = 1; t <= kScoreTableCount; ++t) WriteFile(TableFile(t).c_str(), "Old!easy!1!5\n");
  std::vector<std::string> names = {"Data\\GameState.txt", "Data\\VazezPlayer.txt"};
  for (int t = 1; t <= kScoreTableCount; ++t) names.push_back(TableFile(t));
  std::vector<std::string> before;
  for (const std::string& name : names) before.push_back(ReadFile(name.c_str()));
  StartUp();
  {
    FullDisk full;
    // Each change saves at once; every one of these saves runs out of room.
    game->AddPlayer("Zed");
    s.Score = 100;
    game->InsertScore();
    game->SavePlayerData();
  }
  // Each file is named once while the disk stays full: the change's files at the change,
  // the others at the save of them all.
  std::string named;
  for (const auto& box : platform.MessageBoxes()) {
    EXPECT_EQ(box.caption, "Error write to file");
    named += (named.empty() ? "" : ", ") + box.text;
  }
  EXPECT_EQ(named,
            "VazezPlayer.txt, GameState.txt, Rekord1.txt, Rekord2.txt, Rekord3.txt, "
            "Rekord4.txt, Rekord5.txt, Rekord6.txt, Rekord7.txt, Rekord8.txt, Rekord9.txt, "
            "Preferences.txt");
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(ReadFile(names[i].c_str()), before[i]) << names[i];
  }
}

}  // namespace
}  // namespace quellmar
