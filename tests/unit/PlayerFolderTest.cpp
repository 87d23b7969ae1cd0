// The installed game's two folders: the shipped files in a shared folder it never writes,
// the player's files in a folder of the player's own.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/GameFolders.h"
#include "persist/SavedFiles.h"
#include "platform/Files.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

// An output stream makes no folders, so the parents come first. The stream is a temporary: it is
// flushed and closed at the end of the statement, and code that opens the file afterwards finds
// all of its content.
void Write(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened gives an empty string, so comparing with a text that is not empty
// also proves that the file exists.
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Gives each test two fresh folders. The order matters in FileSystem(shared, player): the shipped
// folder comes first. The tests then look at the disk directly to see which of the two was used.
class TwoFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = MakeTempGameFolder();
    player = MakeTempGameFolder();
  }
  void TearDown() override {
    fs::remove_all(shared);
    fs::remove_all(player);
  }
  std::string ReadThrough(const plat::FileSystem& files, const char* gamePath) {
    plat::TextReader reader;
    if (!reader.Open(files, gamePath)) return "<none>";
    char line[256];
    std::string content;
    while (reader.ReadLine(line, sizeof line)) content += line;
    return content;
  }
  std::string shared;
  std::string player;
};

TEST_F(TwoFoldersTest, PlayerFilesAreReadFromThePlayersFolderFirst) {
  Write(shared + "/Data/easy.txt", "shipped levels");
  Write(shared + "/Data/1_1.txt", "shipped layout");
  Write(shared + "/Data/GameState.txt", "shipped settings");
  Write(player + "/Data/1_1.txt", "modded layout");
  Write(shared + "/Images/Menu/Menu.bmp", "shipped picture");
  // The player's folder comes first for the layout in Data, but not for pictures: Resolve must
  // still give the shared path although this copy exists.
  Write(player + "/Images/Menu/Menu.bmp", "never looked at");
  const plat::FileSystem files(shared, player);
  EXPECT_EQ(ReadThrough(files, "Data\\easy.txt"), "shipped levels");
  EXPECT_EQ(ReadThrough(files, "Data\\1_1.txt"), "modded layout");
  EXPECT_EQ(ReadThrough(files, "Data\\GameState.txt"), "shipped settings");
  EXPECT_EQ(ReadThrough(files, "Data\\2_1.txt"), "<none>");
  EXPECT_EQ(files.Resolve("Images\\Menu\\Menu.bmp"), shared + "/Images/Menu/Menu.bmp");
  EXPECT_TRUE(files.Exists("Data\\1_1.txt"));
  EXPECT_FALSE(files.Exists("Data\\2_1.txt"));
}

TEST_F(TwoFoldersTest, AnythingAtAPlayersNameHidesTheShippedCopy) {
  // A folder where the settings belong is a damaged player's file, not a missing one.
  Write(shared + "/Data/GameState.txt", "shipped settings");
  fs::create_directories(player + "/Data/GameState.txt");
  const plat::FileSystem files(shared, player);
  EXPECT_EQ(ReadThrough(files, "Data\\GameState.txt"), "");
  EXPECT_EQ(files.Resolve("Data\\GameState.txt"), player + "/Data/GameState.txt");
}

TEST_F(TwoFoldersTest, EverythingIsWrittenToThePlayersFolder) {
  Write(shared + "/Data/VazezPlayer.txt", "shipped players");
  const std::string before = Read(shared + "/Data/VazezPlayer.txt");
  const plat::FileSystem files(shared, player);
  // The names cover a file the shared folder already holds, one outside Data, and one inside Data
  // that is in neither folder.
  for (const char* gamePath : {"Data\\VazezPlayer.txt", "Debug.txt", "Data\\Window.txt"}) {
    plat::TextWriter writer;
    ASSERT_TRUE(writer.Open(files, gamePath)) << gamePath;
    writer.Write("saved");
    ASSERT_TRUE(writer.Commit()) << gamePath;
  }
  EXPECT_EQ(Read(player + "/Data/VazezPlayer.txt"), "saved");
  EXPECT_EQ(Read(player + "/Debug.txt"), "saved");
  EXPECT_EQ(Read(player + "/Data/Window.txt"), "saved");
  EXPECT_EQ(Read(shared + "/Data/VazezPlayer.txt"), before);
  EXPECT_FALSE(fs::exists(shared + "/Debug.txt"));

  plat::FileLock lock;
  // Taking the lock creates its file, so this too is a write that has to land in the player's
  // folder.
  EXPECT_EQ(lock.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::Held);
  EXPECT_TRUE(fs::exists(player + "/Data/Quellmar.lock"));
  EXPECT_FALSE(fs::exists(shared + "/Data/Quellmar.lock"));
}

TEST_F(TwoFoldersTest, StaleTemporariesGoFromThePlayersFolderOnly) {
  Write(player + "/Data/Rekord1.txt.tmp-abcdef", "half saved");
  Write(player + "/Debug.txt.tmp-abcdef", "half saved");
  Write(shared + "/Data/Rekord1.txt.tmp-abcdef", "not ours to touch");
  const plat::FileSystem files(shared, player);
  // One leftover lies in Data and one directly in the player's folder, so the clean-up is asked
  // for both places.
  files.RemoveStaleTemporaries("Data");
  files.RemoveStaleTemporaries("");
  EXPECT_FALSE(fs::exists(player + "/Data/Rekord1.txt.tmp-abcdef"));
  EXPECT_FALSE(fs::exists(player + "/Debug.txt.tmp-abcdef"));
  EXPECT_TRUE(fs::exists(shared + "/Data/Rekord1.txt.tmp-abcdef"));
}

TEST_F(TwoFoldersTest, StartingFilesAreCopiedOnlyWhereMissing) {
  for (int index = 0; index < kSavedFileCount; ++index) {
    // A FileSystem over the shared folder alone turns the game's own name into a path there, so
    // the shipped copies lie exactly where the copying will look for them.
    Write(plat::FileSystem(shared).Resolve(SavedFileName(index)),
          std::string("shipped ") + SavedFileShortName(index));
  }
  Write(shared + "/Data/easy.txt", "levels");
  Write(player + "/Data/VazezPlayer.txt", "the player's own roster");
  const plat::FileSystem files(shared, player);
  CopyMissingStartingFiles(files);
  EXPECT_EQ(Read(player + "/Data/VazezPlayer.txt"), "the player's own roster");
  // Index 0 is left out of the comparison with the shipped text, as the roster checked above keeps
  // the player's own content.
  for (int index = 1; index < kSavedFileCount; ++index) {
    EXPECT_EQ(Read(files.WritePath(SavedFileName(index))),
              std::string("shipped ") + SavedFileShortName(index))
        << SavedFileName(index);
  }
  EXPECT_FALSE(fs::exists(player + "/Data/easy.txt")) << "level files stay shared";
  // No temporary may stay beside the finished copies.
  for (const auto& entry : fs::directory_iterator(player + "/Data")) {
    EXPECT_EQ(entry.path().filename().string().find(plat::kTemporaryMark), std::string::npos)
        << entry.path();
  }
}

// How a case run in a child process ended, and what it said.
struct ChildResult {
  int status = -1;  // the exit status, 0 when the case ran; 128 + the signal when killed
  std::string said;
};

// The one number serves as both the user id and the group id.
constexpr int kNobody = 65534;

// Runs body in a child process, so that it may change what the process has (its current
// folder, its user) without touching the test program. With unprivileged, a child of root
// drops to the user and group nobody first: root is refused no folder, so a permission
// check would pass unseen.
ChildResult RunInChild(bool unprivileged, const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  // Empties the output buffers before they are duplicated, or the child could print pending text a
  // second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // The groups go before the user, because a process that has given up root may no longer change
    // its groups. A test program not run as root skips the drop.
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(90);
    }
    const std::string said = body();
    const bool told =
        write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    // Leaves without the exit handlers and static destructors, which belong to the test program
    // itself. Status 91 means the text did not get through whole, as 90 means the drop of rights
    // failed.
    _exit(told ? 0 : 91);
  }
  // The parent's copy of the writing end must be closed before the loop, or read would wait for
  // more text for ever. Reading also comes before waitpid, since a child with more to say than the
  // pipe holds would otherwise never end.
  close(channel[1]);
  ChildResult result;
  char buffer[512];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
    result.said.append(buffer, static_cast<size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  // A failed fork leaves child at -1, which waitpid would take as any child, so it is tested
  // first. The status then stays -1 and no case passes by mistake.
  if (child < 0 || waitpid(child, &status, 0) != child) return result;
  // An exit with 90 gives 90, and a child killed by signal 11 gives 139.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { base = MakeTempGameFolder(); }
  void TearDown() override { fs::remove_all(base); }
  // Builds the installed layout: the program's folder has no Images of its own, and they lie in
  // share/quellmar next to bin. Home and working folder are only text here and are not made on
  // disk.
  FolderFacts InstalledFacts() {
    fs::create_directories(base + "/usr/bin");
    fs::create_directories(base + "/usr/share/quellmar/Images");
    FolderFacts facts;
    facts.programFolder = base + "/usr/bin";
    facts.home = "/home/ann";
    facts.workingFolder = "/work";
    return facts;
  }
  std::string base;
};

TEST_F(GameFoldersTest, AGameFolderHoldsEverything) {
  fs::create_directories(base + "/game/Images");
  fs::create_directories(base + "/game/share/quellmar/Images");  // beside it wins
  FolderFacts facts;
  facts.programFolder = base + "/game";
  facts.xdgDataHome = "/home/ann/.data";
  const GameFolders folders = ChooseGameFolders(facts);
  EXPECT_EQ(folders.reason, "");
  EXPECT_EQ(folders.files.Root(), base + "/game");
  EXPECT_EQ(folders.files.PlayerRoot(), base + "/game");

  // A data folder that is asked for moves the player's files even out of a game folder that holds
  // everything.
  facts.dataDir = "/saves";
  EXPECT_EQ(ChooseGameFolders(facts).files.PlayerRoot(), "/saves");
}

TEST_F(GameFoldersTest, AnInstalledGameKeepsThePlayersFilesApart) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* dataDir;
    const char* player;  // nullptr: refused
  };
  // The data folder wins over XDG, and XDG over home. A relative data folder is joined to the
  // working folder, so "saves" becomes /work/saves, while a relative XDG or home path counts as
  // not set. With neither of those left the game is refused, unless a data folder makes them
  // needless.
  const Case cases[] = {
      {"", "/home/ann", "", "/home/ann/.local/share/quellmar"},
      {"/xdg", "/home/ann", "", "/xdg/quellmar"},
      {"relative/xdg", "/home/ann", "", "/home/ann/.local/share/quellmar"},
      {"/xdg", "/home/ann", "/saves", "/saves"},
      {"/xdg", "/home/ann", "saves", "/work/saves"},
      {"", "", "", nullptr},
      {"", "relative", "", nullptr},
      {"", "", "/saves", "/saves"},
  };
  for (const Case& c : cases) {
    FolderFacts facts = InstalledFacts();
    facts.xdgDataHome = c.xdgDataHome;
    facts.home = c.home;
    facts.dataDir = c.dataDir;
    const GameFolders folders = ChooseGameFolders(facts);
    const std::string shown = std::string(c.xdgDataHome) + "|" + c.home + "|" + c.dataDir;
    if (c.player == nullptr) {
      EXPECT_NE(folders.reason, "") << shown;
      continue;
    }
    EXPECT_EQ(folders.reason, "") << shown;
    EXPECT_EQ(folders.files.PlayerRoot(), c.player) << shown;
    // The path goes up from the program's folder and keeps its "..", so the expected text needs it
    // as well.
    EXPECT_EQ(folders.files.SharedPath("Images"), base + "/usr/bin/../share/quellmar/Images")
        << shown;
  }
}

// Taken from the root of the file system, a relative --data-dir would make the player's
// folder there; without a current folder to take it from, the game refuses to start.
TEST_F(GameFoldersTest, ARelativeDataFolderNeedsTheCurrentFolder) {
  fs::create_directories(base + "/game/Images");
  FolderFacts facts = InstalledFacts();
  facts.dataDir = "reldata";
  EXPECT_EQ(ChooseGameFolders(facts).files.PlayerRoot(), "/work/reldata");
  EXPECT_EQ(CurrentFolderFacts("reldata").workingFolder, fs::current_path().string());

  const std::string gone = base + "/gone";
  fs::create_directories(gone);
  // Run in a child because the current folder belongs to the whole process, and losing it would
  // upset the tests that follow.
  const ChildResult child = RunInChild(false, [&] {
    // Removing the folder the process stands in leaves it without a current one. A failed set-up
    // returns text without a separator, which the count of parts below catches.
    if (chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) return std::string("no set-up");
    const FolderFacts here = CurrentFolderFacts("reldata");
    std::string said = here.workingFolder + "|" + here.workingFolderProblem;
    for (const char* programFolder : {"/game", "/usr/bin"}) {
      FolderFacts running = InstalledFacts();
      running.programFolder = base + programFolder;
      running.dataDir = here.dataDir;
      running.workingFolder = here.workingFolder;
      running.workingFolderProblem = here.workingFolderProblem;
      const GameFolders folders = ChooseGameFolders(running);
      said += "|" + folders.reason;
    }
    return said;
  });
  ASSERT_EQ(child.status, 0) << child.said;
  std::vector<std::string> parts;
  std::stringstream said(child.said);
  // An empty first part is kept, but an empty last one would be dropped, so four parts also show
  // that the second layout gave a reason.
  for (std::string part; std::getline(said, part, '|');) parts.push_back(part);
  ASSERT_EQ(parts.size(), 4u) << child.said;
  EXPECT_EQ(parts[0], "") << "no current folder";
  EXPECT_EQ(parts[1], std::strerror(ENOENT));
  for (size_t game = 2; game < 4; ++game) {
    const std::string& reason = parts[game];
    EXPECT_NE(reason.find("--data-dir, reldata, is relative"), std::string::npos) << reason;
    EXPECT_NE(reason.find(std::strerror(ENOENT)), std::string::npos) << reason;
    EXPECT_NE(reason.find("absolute path"), std::string::npos) << reason;
  }
}

TEST_F(GameFoldersTest, ThePlayersFolderIsMadePrivateOrRefused) {
  // Nothing below base exists yet, so the whole chain down to Data has to be made.
  const plat::FileSystem files(base, base + "/home/.local/share/quellmar");
  std::string reason;
  ASSERT_TRUE(MakePlayerFolder(files, &reason)) << reason;
  struct stat info;
  ASSERT_EQ(stat((base + "/home/.local/share/quellmar/Data").c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: everything for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  Write(base + "/blocked", "a file where the folder would go");
  EXPECT_FALSE(MakePlayerFolder(plat::FileSystem(base, base + "/blocked/quellmar"), &reason));
  EXPECT_NE(reason.find(base + "/blocked/quellmar/Data"), std::string::npos) << reason;
}

// What the player is refused by the system, run as a player (the tests run as root, which
// is refused nothing): a folder that cannot be made, searched or written is named, never
// used.
TEST_F(GameFoldersTest, APlayerIsToldOfEveryFolderTheSystemRefuses) {
  struct Case {
    const char* name;
    const char* player;  // below base
    const char* reason;  // a part of the refusal, after the Data folder's path; "" made
  };
  const Case cases[] = {
      {"a Data that is a file", "/file-data", "cannot be made"},
      {"a Data folder that cannot be written", "/read-only-data", "cannot be written"},
      {"a player's folder that cannot be searched", "/unsearchable", "cannot be made"},
      {"a parent that cannot be written", "/read-only/quellmar", "cannot be made"},
      {"a parent the player may write", "/open/quellmar", ""},
  };
  // The child may run as nobody and has to pass through base, or each case would be refused for
  // the wrong reason.
  fs::permissions(base, fs::perms(0755));
  Write(base + "/file-data/Data", "a file");
  // With the parent open to all, only the file named Data can cause the refusal.
  fs::permissions(base + "/file-data", fs::perms(0777));
  fs::create_directories(base + "/read-only-data/Data");
  fs::permissions(base + "/read-only-data/Data", fs::perms(0555));
  fs::create_directories(base + "/unsearchable");
  // Read and write without the search bit: nothing below the folder can be reached, although it
  // looks writable.
  fs::permissions(base + "/unsearchable", fs::perms(0666));
  fs::create_directories(base + "/read-only");
  fs::permissions(base + "/read-only", fs::perms(0555));
  fs::create_directories(base + "/open");
  fs::permissions(base + "/open", fs::perms(0777));
  for (const Case& c : cases) {
    const plat::FileSystem files(base, base + c.player);
    // Each case has its own child, since a process that has dropped its user cannot take root
    // back.
    const ChildResult child = RunInChild(true, [&] {
      std::string reason;
      const bool made = MakePlayerFolder(files, &reason);
      struct stat info;
      const bool isPrivate = stat(files.WritePath("Data").c_str(), &info) == 0 &&
                             S_ISDIR(info.st_mode) && (info.st_mode & 0777) == 0700;
      return std::string(made ? (isPrivate ? "made" : "made open") : "refused: ") + reason;
    });
    ASSERT_EQ(child.status, 0) << c.name;
    if (*c.reason == '\0') {
      // The reason is appended to the answer, so this also demands that success leaves it empty.
      EXPECT_EQ(child.said, "made") << c.name;
    } else {
      EXPECT_EQ(child.said.rfind("refused: ", 0), 0u) << c.name << ": " << child.said;
      const std::string named = files.WritePath("Data");
      // The wording stands before the path, as in "cannot be written: " followed by the Data
      // folder.
      EXPECT_NE(child.said.find(std::string(c.reason) + ": " + named), std::string::npos)
          << c.name << ": " << child.said;
    }
  }
  fs::permissions(base + "/unsearchable", fs::perms(0755));  // for the clean-up
}

// A display form from the command line lasts for the run; the settings keep theirs unless
// the player switches during it.
class ForcedDisplayFormTest : public GameFixture {};

TEST_F(ForcedDisplayFormTest, TheSettingsKeepTheirFormUnlessThePlayerSwitches) {
  struct Case {
    const char* storedLine;  // line 8 of the settings
    bool forcedWindowed;
    bool switchedDuringRun;
    const char* savedLine;
  };
  // Without a switch the stored line comes back: stored 0 and forced windowed still saves 0. With
  // a switch the form now shown is saved: stored 1, forced windowed and switched saves 0.
  const Case cases[] = {
      {"1", false, false, "1"}, {"0", true, false, "0"}, {"1", true, false, "1"},
      {"0", false, false, "0"}, {"1", false, true, "1"}, {"0", true, true, "0"},
      {"0", false, true, "1"},  {"1", true, true, "0"},
  };
  for (const Case& c : cases) {
    WriteFile("Data\\GameState.txt",
              std::string("0\n0\nANN\n1\n1\n50\n50\n") + c.storedLine + "\n");
    s.DisplayFormForced = true;
    s.ForcedWindowed = c.forcedWindowed;
    game->LoadSettings();
    EXPECT_EQ(s.Windowed, c.forcedWindowed);
    if (c.switchedDuringRun) s.Windowed = !s.Windowed;
    game->SaveSettings();
    const std::string saved = ReadFile("Data\\GameState.txt");
    // The display form is the last line of the saved file, so its digit and the line break are the
    // last two characters.
    EXPECT_EQ(saved.substr(saved.size() - 2), std::string(c.savedLine) + "\n")
        << "stored " << c.storedLine << ", forced " << c.forcedWindowed << ", switched "
        << c.switchedDuringRun;
  }
}

}  // namespace
}  // namespace quellmar
