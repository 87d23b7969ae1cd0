// What the game does with files it cannot read, numbers out of range, levels it cannot start,
// saves that fail and lines too long to read back: the player's progress is never lost and
// the game never hangs or plays a broken level.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/ImageTable.h"
#include "platform/sdl/PictureDecoding.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

const std::string kZeroFields = [] {
  std::string fields;
  for (int k = 0; k < kProgressFields; ++k) fields += "0!";
  return fields;
}();

// Three players whose first progress field holds the given text.
std::string ThreePlayers(const std::string& progress = "7") {
  std::string fields = progress + "!" + kZeroFields.substr(2);
  return "3!Ann!" + fields + "\n3!Bob!" + fields + "\n3!Cid!" + fields + "\n";
}

const std::string kFullTable = [] {
  std::string table;
  for (int e = 1; e <= kScoreEntries; ++e)
    table += "P" + std::to_string(e) + "!easy!3!" + std::to_string(1000 - e) + "\n";
  return table;
}();

// The user and group "nobody": a player without root's power over permissions.
constexpr uid_t kPlayerUid = 65534;
constexpr gid_t kPlayerGid = 65534;

// Runs a case in a child process, as the unprivileged player where the tests run as root
// (root reads and writes past every permission), with an alarm so that a game that hangs
// fails the case rather than stopping the run. The child reports its own failures; its
// exit status tells them here; a hang is a fatal failure.
void InChildProcess(const std::function<void()>& body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(30);
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kPlayerGid) != 0 || setuid(kPlayerUid) != 0)) {
      _exit(2);
    }
    body();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    GTEST_FAIL() << (WTERMSIG(status) == SIGALRM ? "the game hung" : "the game was killed")
                 << " (signal " << WTERMSIG(status) << ")";
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the case failed in its child process";
  }
}

class PlayerFilesSafetyTest : public GameFixture {
 protected:
  // The game folder given to the unprivileged player, as a player's own folder is.
  void GiveFolderToThePlayer() {
    if (geteuid() != 0) return;
    chmod(root.c_str(), 0755);
    ASSERT_EQ(lchown(root.c_str(), kPlayerUid, kPlayerGid), 0);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      ASSERT_EQ(lchown(entry.path().c_str(), kPlayerUid, kPlayerGid), 0) << entry.path();
    }
  }
  void StartUp() {
    game->LoadSettings();
    game->LoadStartupData();
    s.DisplayReady = true;  // as after the display set-up: the shut-down saves
  }
  std::string Path(const char* gamePath) { return platform.Files().Resolve(gamePath); }
  // A folder where the file should be: it exists, and reading it fails even for root.
  void MakeUnreadable(const char* gamePath) {
    fs::remove(Path(gamePath));
    fs::create_directories(Path(gamePath));
  }
  std::vector<std::string> Lines(const char* gamePath) {
    std::ifstream in(Path(gamePath), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  int BoxesCaptioned(const char* caption) {
    int count = 0;
    for (const auto& box : platform.MessageBoxes()) count += box.caption == caption;
    return count;
  }
};

// A roster, score or settings file that exists but cannot be read is never written over:
// the player is told once, by name, and the game plays on with the defaults.
TEST_F(PlayerFilesSafetyTest, AFileThatCannotBeReadIsToldAndNeverSavedOver) {
  const char* files[] = {"Data\\VazezPlayer.txt", "Data\\Rekord1.txt", "Data\\Rekord9.txt",
                         "Data\\GameState.txt"};
  for (const char* file : files) {
    RestartProcess();
    for (const char* earlier : files) fs::remove_all(Path(earlier));
    WriteFile("Data\\VazezPlayer.txt", ThreePlayers());
    for (int t = 1; t <= kScoreTableCount; ++t) {
      WriteFile(("Data\\Rekord" + std::to_string(t) + ".txt").c_str(), kFullTable);
    }
    WriteFile("Data\\GameState.txt", "1\n2\nCid\n2\n3\n40\n50\n1\n");
    MakeUnreadable(file);
    WriteFile((std::string(file) + "\\keep").c_str(), "inside");
    const size_t boxesBefore = platform.MessageBoxes().size();
    StartUp();
    ASSERT_EQ(platform.MessageBoxes().size(), boxesBefore + 1) << file;
    const auto& box = platform.MessageBoxes().back();
    EXPECT_EQ(box.caption, "Error read from file") << file;
    EXPECT_NE(box.text.find(std::strchr(file, '\\') + 1), std::string::npos) << box.text;
    EXPECT_GE(s.PlayerCount, 1) << "the game plays on";

    s.Score = 5000;
    game->InsertScore();
    game->AddPlayer("Dee");
    game->Shutdown();
    EXPECT_TRUE(fs::is_directory(Path(file))) << file;
    EXPECT_EQ(ReadFile((std::string(file) + "\\keep").c_str()), "inside") << file;
    EXPECT_EQ(BoxesCaptioned("Error write to file"), 0) << "a skipped file is no failed save";
    if (std::strcmp(file, "Data\\VazezPlayer.txt") != 0) {
      EXPECT_EQ(Lines("Data\\VazezPlayer.txt").size(), 4u) << "the readable files are saved";
    }
  }
}

// Every number read from a file is brought into its range where it is read, so that no
// loop or product over it can run away; progress that reads as nothing passed is "0", so the
// main menu's start begins at level 1 instead of a level grid without a playable cell.
TEST_F(PlayerFilesSafetyTest, ProgressReadsAsALevelFromNoneToTheLast) {
  struct Case {
    const char* stored;
    const char* read;
  } cases[] = {
      {"2147483648", "0"},  // wraps to a negative number as every stored number does
      {"-2000000000", "0"}, {"", "0"},    {"abc", "0"}, {"-3", "0"},
      {"51", "50"},         {"50", "50"}, {"12", "12"}, {" 7x", "7"},
  };
  for (const Case& c : cases) {
    RestartProcess();
    WriteFile("Data\\VazezPlayer.txt", ThreePlayers(c.stored));
    StartUp();
    s.GameMode = kAction;
    s.Difficulty = 1;
    EXPECT_STREQ(game->SelectedProgress(), c.read) << '"' << c.stored << '"';
    EXPECT_GE(game->ReachedLevels(), 0);
    EXPECT_LE(game->ReachedLevels(), 50);
  }
}

TEST_F(PlayerFilesSafetyTest, VolumesReadAsKnobOffsetsOnTheirSliders) {
  struct Case {
    const char* stored;
    int read;
  } cases[] = {{"2147483647", 143}, {"-2147483648", 0}, {"144", 143}, {"143", 143},
               {"-1", 0},           {"0", 0},           {"77", 77}};
  for (const Case& c : cases) {
    RestartProcess();
    WriteFile("Data\\GameState.txt",
              std::string("1\n0\nA\n1\n1\n") + c.stored + "\n" + c.stored + "\n1\n");
    game->LoadSettings();
    EXPECT_EQ(s.MusicVolume, c.read) << c.stored;
    EXPECT_EQ(s.EffectsVolume, c.read) << c.stored;
  }
}

TEST_F(PlayerFilesSafetyTest, LevelValuesReadWithinTheirRanges) {
  struct Case {
    int field;
    const char* stored;
    const char* read;
  } cases[] = {
      {1, "0", "1"},
      {1, "2147483647", "999"},
      {2, "-5", "1"},
      {2, "99", "14"},
      {3, "-1", "0"},
      {3, "2147483647", "1000"},
      {8, "-6000", "0"},
      {8, "99999999", "100000"},
      {9, "0", "1"},
      {9, "2147483647", "100"},
      {10, "-4", "0"},
      {11, "2147483647", "10000"},
      {11, "-2147483648", "0"},
      {12, "500", "100"},
      {12, "-1", "0"},
      {8, "6000", "6000"},
      {3, "60", "60"},
  };
  for (const Case& c : cases) {
    std::string fields[kLevelFields + 1] = {"",  "10",   "4", "0", "3", "3,0,1", "0",
                                            "0", "6000", "6", "0", "0", "4"};
    fields[c.field] = c.stored;
    std::string line = "1;1;";
    for (int f = 1; f <= kLevelFields; ++f) line += fields[f] + ";";
    LoadLevels(line + "\n");
    EXPECT_STREQ(s.LevelParams[1][1][c.field], c.read) << "field " << c.field << " " << c.stored;
  }
}

// Roster and score tables are saved the moment they change, so that an end without a clean
// close loses nothing.
TEST_F(PlayerFilesSafetyTest, EveryChangeIsSavedAtOnce) {
  struct Case {
    const char* what;
    void (*change)(Game&, GameState&);
    const char* file;
    std::string want;  // a text the file holds afterwards
  } cases[] = {
      {"a player added", [](Game& g, GameState&) { g.AddPlayer("Dee"); }, "Data\\VazezPlayer.txt",
       "3!Dee!"},
      {"a player removed",
       [](Game& g, GameState& st) {
         st.RosterTop = 1;
         st.RosterRow = 0;
         g.RemoveSelectedPlayer();
       },
       "Data\\VazezPlayer.txt", "3!Bob!7!"},
      {"a player chosen",
       [](Game& g, GameState& st) {
         st.RosterRow = 2;
         g.SelectPlayer();
       },
       "Data\\GameState.txt", "\nCid\n"},
      {"a level reached",
       [](Game& g, GameState& st) {
         st.GameMode = kAction;
         st.Difficulty = 1;
         st.RosterRow = 0;
         g.RecordLevelReached(9);
       },
       "Data\\VazezPlayer.txt", "3!Ann!9!"},
      {"a score entered",
       [](Game& g, GameState& st) {
         st.GameMode = kStrategy;
         st.Difficulty = 2;
         st.CurrentLevel = 4;
         st.Score = 777;
         g.InsertScore();
       },
       "Data\\Rekord4.txt", "!medium!4!777\n"},
  };
  for (const Case& c : cases) {
    RestartProcess();
    WriteFile("Data\\VazezPlayer.txt", ThreePlayers());
    StartUp();
    s.DisplayReady = false;  // no shut-down save could have written it
    c.change(*game, s);
    EXPECT_NE(ReadFile(c.file).find(c.want), std::string::npos)
        << c.what << ": " << ReadFile(c.file);
  }
}

// A level without valid parameters, or a Puzzle level without its layout, is not started:
// the player is told the file and is back where the game was started, with nothing scored
// or recorded.
TEST_F(PlayerFilesSafetyTest, ALevelThatCannotBePlayedIsNotStarted) {
  struct Case {
    int mode;
    const char* levels;  // the level file's content
    const char* layout;  // the first Puzzle layout's, or none
    int startScreen;
    const char* told;
    const char* caption;
  } cases[] = {
      {kAction, "", nullptr, MainMenu, "Data\\easy.txt", "Damaged level file"},
      {kStrategy, "1;1;10;4;0;3;3,0,1;0;0;6000;6;0;0\n", nullptr, ChooseLevelScreen,
       "Data\\easy.txt", "Damaged level file"},  // cut short
      {kPuzzle, "1;50;10;4;0;3;3,0,1;0;0;6000;6;0;0;4;\n", nullptr, ChooseLevelScreen,
       "Data\\1_1.txt", "File not found"},
      {kPuzzle, "", "no pieces here\n\n", MainMenu, "Data\\1_1.txt", "Damaged level file"},
  };
  for (const Case& c : cases) {
    RestartProcess();
    WriteFile("Data\\VazezPlayer.txt", ThreePlayers("0"));
    WriteFile("Data\\easy.txt", c.levels);
    fs::remove(Path("Data\\1_1.txt"));
    if (c.layout != nullptr) WriteFile("Data\\1_1.txt", c.layout);
    StartUp();
    s.GameMode = c.mode;
    s.Difficulty = 1;
    s.StackTop = 1;
    s.ScreenStack[1] = MainMenu;
    s.ScreenId = MainMenu;
    if (c.startScreen != MainMenu) game->PushScreen(c.startScreen);
    game->PushScreen(LevelIntro);
    game->StartGame(1);
    ASSERT_FALSE(platform.MessageBoxes().empty()) << c.told;
    EXPECT_EQ(platform.MessageBoxes().back().text, c.told);
    EXPECT_EQ(platform.MessageBoxes().back().caption, c.caption);
    EXPECT_EQ(s.ScreenId, c.startScreen) << c.told;
    EXPECT_EQ(s.ScreenStack[s.StackTop], c.startScreen) << c.told;
    RunFrames(300);
    EXPECT_EQ(s.ScreenId, c.startScreen) << "no level runs, none is solved: " << c.told;
    EXPECT_EQ(s.Score, 0);
    EXPECT_STREQ(game->SelectedProgress(), "0");
  }
}

// Saves never write through a file or link placed where the temporary file goes, keep the
// old file's permissions, and temporary files a killed save left are removed at start-up.
TEST_F(PlayerFilesSafetyTest, SavesCreateTheirTemporaryFileAfreshAndKeepPermissions) {
  WriteFile("victim", "untouched");
  for (const char* stale : {"Data/VazezPlayer.txt.tmp", "Data/GameState.txt.tmp"}) {
    fs::create_symlink(root + "/victim", root + "/" + stale);
  }
  WriteFile("Data\\VazezPlayer.txt", ThreePlayers());
  chmod(Path("Data\\VazezPlayer.txt").c_str(), 0640);
  StartUp();
  game->AddPlayer("Dee");
  EXPECT_EQ(ReadFile("victim"), "untouched");
  struct stat info;
  ASSERT_EQ(stat(Path("Data\\VazezPlayer.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  ASSERT_EQ(stat(Path("Data\\GameState.txt").c_str(), &info), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask) << "a new file gets what a plain create gives";
}

TEST_F(PlayerFilesSafetyTest, StaleTemporaryFilesAreRemovedAndNothingElse) {
  const char* stale[] = {"VazezPlayer.txt.tmp", "GameState.txt.tmp-a1B2c3",
                         "Rekord4.txt.tmp-XXXXXX"};
  const char* kept[] = {"easy.txt", "VazezPlayer.txt", "notes.tmp-1", "1_1.txt", ".tmp-abcdef"};
  for (const char* name : stale) WriteFile((std::string("Data\\") + name).c_str(), "half");
  for (const char* name : kept) WriteFile((std::string("Data\\") + name).c_str(), "keep");
  platform.Files().RemoveStaleTemporaries("Data");
  for (const char* name : stale) EXPECT_FALSE(fs::exists(root + "/Data/" + name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(root + "/Data/" + name)) << name;
}

// A second copy on the same Data folder finds the lock held; the lock goes with its holder.
TEST_F(PlayerFilesSafetyTest, OnlyOneHolderOfTheDataFolderLock) {
  auto first = std::make_unique<plat::FileLock>();
  ASSERT_EQ(first->Acquire(platform.Files(), "Data\\Quellmar.lock"), plat::FileLock::Result::Held);
  {
    plat::FileLock second;
    EXPECT_EQ(second.Acquire(platform.Files(), "Data\\Quellmar.lock"),
              plat::FileLock::Result::HeldElsewhere);
  }
  pid_t child = fork();
  if (child == 0) {
    plat::FileLock inChild;
    _exit(inChild.Acquire(platform.Files(), "Data\\Quellmar.lock") ==
                  plat::FileLock::Result::HeldElsewhere
              ? 0
              : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process is refused";
  first.reset();
  plat::FileLock after;
  EXPECT_EQ(after.Acquire(platform.Files(), "Data\\Quellmar.lock"), plat::FileLock::Result::Held);
}

// A roster or settings file saved by an editor that starts it with a byte-order mark (as
// Windows Notepad does) keeps its first player and its first setting, and is saved back whole.
TEST_F(PlayerFilesSafetyTest, AByteOrderMarkLosesNothing) {
  const std::string mark = "\xEF\xBB\xBF";
  WriteFile("Data\\VazezPlayer.txt", mark + ThreePlayers());
  WriteFile("Data\\GameState.txt", mark + "1\n2\nCid\n2\n3\n40\n50\n1\n");
  StartUp();
  EXPECT_EQ(BoxesCaptioned("Error read from file"), 0);
  ASSERT_EQ(s.PlayerCount, 3);
  EXPECT_STREQ(s.Players[1].Name, "Ann");
  EXPECT_STREQ(game->SelectedProgress(), "0") << "Cid's progress, not Ann's shifted";
  EXPECT_EQ(s.RosterTop, 1);
  EXPECT_EQ(s.RosterRow, 2);
  EXPECT_STREQ(s.CurrentPlayerName, "Cid");
  game->Shutdown();
  EXPECT_EQ(ReadFile("Data\\VazezPlayer.txt"), ThreePlayers());
}

// A FIFO (which would wait for a writer for ever) or a link to a device (which never ends)
// at any of the player's files neither hangs the game nor is saved over: the file is named
// as one that cannot be read, or as a damaged level file when its level is started, and the
// game plays on with the rest.
TEST_F(PlayerFilesSafetyTest, AFifoOrADeviceAtAPlayersFileIsToldAndKept) {
  struct Case {
    const char* file;
    int mode;  // the mode of the level that reads it, or 0 for a file read at start-up
  } cases[] = {
      {"Data\\GameState.txt", 0},  {"Data\\VazezPlayer.txt", 0}, {"Data\\Rekord1.txt", 0},
      {"Data\\easy.txt", kAction}, {"Data\\1_1.txt", kPuzzle},
  };
  for (const Case& c : cases) {
    for (const bool fifo : {true, false}) {
      const std::string what = std::string(c.file) + (fifo ? " as a FIFO" : " linked to /dev/zero");
      RestartProcess();
      fs::remove_all(root + "/Data");
      WriteFile("Data\\VazezPlayer.txt", ThreePlayers("0"));
      WriteFile("Data\\easy.txt", "1;50;10;4;0;3;3,0,1;0;0;6000;6;0;0;4;\n");
      WriteFile("Data\\1_1.txt", "1\n");
      const std::string path = Path(c.file);
      fs::remove(path);
      if (fifo) {
        ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
      } else {
        fs::create_symlink("/dev/zero", path);
      }
      GiveFolderToThePlayer();
      auto play = [&] {
        StartUp();
        if (c.mode == 0) {
          ASSERT_EQ(BoxesCaptioned("Error read from file"), 1) << what;
          EXPECT_NE(platform.MessageBoxes().back().text.find(std::strchr(c.file, '\\') + 1),
                    std::string::npos)
              << platform.MessageBoxes().back().text;
        } else {
          s.GameMode = c.mode;
          s.Difficulty = 1;
          s.StackTop = 1;
          s.ScreenStack[1] = MainMenu;
          s.ScreenId = MainMenu;
          game->PushScreen(LevelIntro);
          game->StartGame(1);
          ASSERT_FALSE(platform.MessageBoxes().empty()) << what;
          EXPECT_EQ(platform.MessageBoxes().back().text, c.file);
          EXPECT_EQ(platform.MessageBoxes().back().caption, "Damaged level file");
          EXPECT_EQ(s.ScreenId, MainMenu) << what;
        }
        s.Score = 5000;
        game->InsertScore();
        game->AddPlayer("Dee");
        game->Shutdown();
        EXPECT_EQ(BoxesCaptioned("Error write to file"), 0) << what;
      };
      ASSERT_NO_FATAL_FAILURE(InChildProcess(play)) << what;
      if (fifo) {
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path))) << what;
      } else {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path))) << what;
      }
      if (std::strcmp(c.file, "Data\\VazezPlayer.txt") != 0) {
        EXPECT_EQ(Lines("Data\\VazezPlayer.txt").size(), 4u) << what << ": the roster is saved";
      }
    }
  }
}

// Installed, a player's file the player cannot read, or one in a folder the player cannot
// search, is told as unreadable: it is neither read from the shipped copy in its place nor
// ever saved over.
TEST_F(PlayerFilesSafetyTest, PlayerFilesThePlayerCannotReachAreToldAndKept) {
  struct Case {
    const char* what;
    const char* folder;  // made mode 0, or none
    const char* file;    // made mode 0, or none
  } cases[] = {
      {"a roster the player cannot read", nullptr, "Data/VazezPlayer.txt"},
      {"a roster in a folder the player cannot search", "Data", nullptr},
  };
  const std::string shared = root + "/Shared";
  for (const Case& c : cases) {
    platform.Files() = plat::FileSystem(root);
    RestartProcess();
    fs::remove_all(root + "/Data");
    fs::remove_all(shared);
    fs::create_directories(shared + "/Data");
    std::ofstream(shared + "/Data/VazezPlayer.txt") << "7!Shipped!" << kZeroFields << "\n";
    WriteFile("Data\\VazezPlayer.txt", ThreePlayers());
    GiveFolderToThePlayer();
    platform.Files() = plat::FileSystem(shared, root);
    const std::string blocked = root + "/" + (c.folder != nullptr ? c.folder : c.file);
    chmod(blocked.c_str(), 0);
    InChildProcess([&] {
      StartUp();
      bool told = false;
      for (const auto& box : platform.MessageBoxes()) {
        told |= box.caption == "Error read from file" &&
                box.text.find("VazezPlayer.txt") != std::string::npos;
      }
      EXPECT_TRUE(told) << c.what;
      EXPECT_STRNE(s.Players[1].Name, "Shipped") << c.what;
      game->AddPlayer("Dee");
      game->Shutdown();
    });
    chmod(blocked.c_str(), c.folder != nullptr ? 0755 : 0644);
    platform.Files() = plat::FileSystem(root);
    EXPECT_EQ(ReadFile("Data\\VazezPlayer.txt"), ThreePlayers()) << c.what;
  }
}

// A save is whole only once its folder is synced, else a power cut can undo the rename: a
// save into a folder the player may write but not read (so not open to sync) is told as
// failed.
TEST_F(PlayerFilesSafetyTest, ASaveWhoseFolderCannotBeSyncedIsToldAsFailed) {
  WriteFile("Data\\VazezPlayer.txt", ThreePlayers());
  GiveFolderToThePlayer();
  chmod((root + "/Data").c_str(), 0300);
  InChildProcess([&] {
    StartUp();
    EXPECT_EQ(BoxesCaptioned("Error write to file"), 0);
    game->AddPlayer("Dee");
    EXPECT_EQ(BoxesCaptioned("Error write to file"), 1);
  });
  chmod((root + "/Data").c_str(), 0755);
}

// Every line the game writes is one its reader takes whole: what a damaged file gave the
// game reads back the same after a save, with no phantom player, no shifted score entry
// and no setting taken from the line before.
TEST_F(PlayerFilesSafetyTest, LinesWrittenReadBackAsTheyWere) {
  const std::string longName(300, 'n');
  WriteFile("Data\\VazezPlayer.txt", "99!" + longName + "!" + kZeroFields + "\n" + ThreePlayers());
  WriteFile("Data\\Rekord1.txt",
            longName + "!easy!" + longName + "!" + longName + "\nBob!hard!9!80\n");
  WriteFile("Data\\GameState.txt", "1\n0\n" + longName + "\n2\n3\n20\n30\n1\n");
  StartUp();
  auto Snapshot = [&] {
    std::string text = std::to_string(s.PlayerCount) + "|" + s.CurrentPlayerName + "|" +
                       std::to_string(s.GameMode) + std::to_string(s.Difficulty) + "|" +
                       std::to_string(s.MusicVolume) + "|" + std::to_string(s.EffectsVolume) + "|" +
                       std::to_string(s.Windowed) + "|";
    for (int i = 1; i <= s.PlayerCount; ++i) text += std::string(s.Players[i].Name) + "|";
    for (int e = 1; e <= kScoreEntries; ++e) {
      const ScoreEntry& entry = s.ScoreTables[1].Entries[e];
      text += std::string(entry.Name) + "!" + entry.DifficultyWord + "!" + entry.Level + "!" +
              entry.Score + "|";
    }
    return text;
  };
  const std::string loaded = Snapshot();
  game->Shutdown();
  for (const char* file : {"Data\\VazezPlayer.txt", "Data\\Rekord1.txt", "Data\\GameState.txt"}) {
    for (const std::string& line : Lines(file)) EXPECT_LT(line.size(), 255u) << file;
  }
  RestartProcess();
  StartUp();
  EXPECT_EQ(Snapshot(), loaded);

  // The settings alone, before the roster puts a name of its own in their place.
  RestartProcess();
  WriteFile("Data\\GameState.txt", "1\n0\n" + longName + "\n2\n3\n20\n30\n1\n");
  game->LoadSettings();
  const std::string settings = Snapshot();
  game->SaveSettings();
  RestartProcess();
  game->LoadSettings();
  EXPECT_EQ(Snapshot(), settings);
}

// A header that claims a huge picture is refused before any decoding; the real pictures of
// the game all pass.
TEST_F(PlayerFilesSafetyTest, PicturesLargerThanAnyTheGameUsesAreRefused) {
  const std::string folder = QUELLMAR_GAME_DIR;
  const std::string bmp = plat::FileSystem(folder).Resolve(kImageTable[1]);
  const std::string jpeg = folder + "/Images/Start/1.jpg";
  plat::PictureDecoder decoder;
  for (const std::string& path : {bmp, jpeg}) {
    ASSERT_NE(decoder.Decode(path, 32), nullptr) << path;
    EXPECT_EQ(decoder.LastUndecoded(), "");
  }
  std::ifstream in(bmp, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int32_t huge = 30000;
  std::memcpy(bytes.data() + 18, &huge, 4);
  std::memcpy(bytes.data() + 22, &huge, 4);
  WriteFile("huge.bmp", bytes);

  std::ifstream jin(jpeg, std::ios::binary);
  std::string jbytes((std::istreambuf_iterator<char>(jin)), std::istreambuf_iterator<char>());
  size_t sof = std::string::npos;
  for (size_t i = 2; i + 8 < jbytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(jbytes[i + 1]);
    if (jbytes[i] == '\xff' && (b == 0xC0 || b == 0xC2)) {
      sof = i;
      break;
    }
  }
  ASSERT_NE(sof, std::string::npos);
  jbytes[sof + 5] = static_cast<char>(30000 >> 8);
  jbytes[sof + 6] = static_cast<char>(30000 & 0xFF);
  jbytes[sof + 7] = static_cast<char>(30000 >> 8);
  jbytes[sof + 8] = static_cast<char>(30000 & 0xFF);
  WriteFile("huge.jpg", jbytes);
  WriteFile("cut.bmp", bytes.substr(0, 20));
  for (const char* name : {"huge.bmp", "huge.jpg", "cut.bmp"}) {
    EXPECT_EQ(decoder.Decode(Path(name), 32), nullptr) << name;
    EXPECT_EQ(decoder.LastUndecoded(), Path(name));
  }
  // A picture decoded after a refused one clears the name, so that a later failure of
  // something else does not blame a picture.
  ASSERT_NE(decoder.Decode(bmp, 32), nullptr);
  EXPECT_EQ(decoder.LastUndecoded(), "");
}

// A damaged picture the game needs ends it as before, and the player is shown which.
TEST_F(PlayerFilesSafetyTest, ADamagedPictureIsNamedBeforeTheGameEnds) {
  OpenDisplay(true);
  int bmp = 0;
  while (!IsBmpImage(bmp)) ++bmp;
  WriteFile(kImageTable[bmp], "BM damaged");
  game->LoadImageById(bmp);
  EXPECT_TRUE(s.QuitRequested);
  EXPECT_EQ(ReadFile("Debug.txt"), "-2147024809: Create Image Surface1");
  ASSERT_EQ(BoxesCaptioned("Fatal error"), 1);
  EXPECT_NE(platform.MessageBoxes().back().text.find(Path(kImageTable[bmp])), std::string::npos)
      << platform.MessageBoxes().back().text;
}

}  // namespace
}  // namespace quellmar
