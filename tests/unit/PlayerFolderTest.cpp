// The installed game's two folders: the shipped files in a shared folder it never writes,
// the player's files in a folder of the player's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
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

// Makes the parent folders first, because opening a file for writing does not create them. The
// stream is a temporary, so the file is flushed and closed when the statement ends and can be read
// back at once.
void Write(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string, the same as an empty one, so tests that care about
// presence ask fs::exists instead.
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Gives each test two fresh folders, one in the role of the shared folder and one in that of the
// player's. FileSystem takes them in that order, shared first. Write and Read go to the disk
// directly, past the FileSystem under test, so they show where a file really lies.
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

// The lookup goes file by file: one modded layout in the player's folder does not hide the other
// shipped files. Pictures are not looked up there, so Resolve names the shared copy even though
// the player's folder has one at the same path. Resolve also turns the backslashes of game paths
// into forward slashes.
TEST_F(TwoFoldersTest, PlayerFilesAreReadFromThePlayersFolderFirst) {
  Write(shared + "/Data/easy.txt", "shipped levels");
  Write(shared + "/Data/1_1.txt", "shipped layout");
  Write(shared + "/Data/GameState.txt", "shipped settings");
  Write(player + "/Data/1_1.txt", "modded layout");
  Write(shared + "/Images/Menu/Menu.bmp", "shipped picture");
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
  // The reader opens what it finds and gets no text from it. Had the lookup gone on to the shared
  // folder, this would be "shipped settings".
  EXPECT_EQ(ReadThrough(files, "Data\\GameState.txt"), "");
  EXPECT_EQ(files.Resolve("Data\\GameState.txt"), player + "/Data/GameState.txt");
}

TEST_F(TwoFoldersTest, EverythingIsWrittenToThePlayersFolder) {
  Write(shared + "/Data/VazezPlayer.txt", "shipped players");
  const std::string before = Read(shared + "/Data/VazezPlayer.txt");
  const plat::FileSystem files(shared, player);
  // The names cover a file that also exists in the shared folder, one at the root and one found in
  // neither folder. A shipped copy must not draw the write to itself, and Commit has to succeed
  // before the content is checked.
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

  // The lock file counts as a written file too, so it must appear in the player's folder and leave
  // the shared one untouched.
  plat::FileLock lock;
  EXPECT_EQ(lock.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::Held);
  EXPECT_TRUE(fs::exists(player + "/Data/Quellmar.lock"));
  EXPECT_FALSE(fs::exists(shared + "/Data/Quellmar.lock"));
}

TEST_F(TwoFoldersTest, StaleTemporariesGoFromThePlayersFolderOnly) {
  Write(player + "/Data/Rekord1.txt.tmp-abcdef", "half saved");
  Write(player + "/Debug.txt.tmp-abcdef", "half saved");
  // Same name and same mark as the player's leftover, so nothing but its folder can spare it.
  Write(shared + "/Data/Rekord1.txt.tmp-abcdef", "not ours to touch");
  const plat::FileSystem files(shared, player);
  files.RemoveStaleTemporaries("Data");
  files.RemoveStaleTemporaries("");
  EXPECT_FALSE(fs::exists(player + "/Data/Rekord1.txt.tmp-abcdef"));
  EXPECT_FALSE(fs::exists(player + "/Debug.txt.tmp-abcdef"));
  EXPECT_TRUE(fs::exists(shared + "/Data/Rekord1.txt.tmp-abcdef"));
}

TEST_F(TwoFoldersTest, StartingFilesAreCopiedOnlyWhereMissing) {
  for (int index = 0; index < kSavedFileCount; ++index) {
    // A FileSystem built from a single folder resolves the names inside it, which puts the shipped
    // copies in the shared folder. Every copy has its own text, so a file copied under the wrong
    // name would show.
    Write(plat::FileSystem(shared).Resolve(SavedFileName(index)),
          std::string("shipped ") + SavedFileShortName(index));
  }
  Write(shared + "/Data/easy.txt", "levels");
  Write(player + "/Data/VazezPlayer.txt", "the player's own roster");
  const plat::FileSystem files(shared, player);
  CopyMissingStartingFiles(files);
  EXPECT_EQ(Read(player + "/Data/VazezPlayer.txt"), "the player's own roster");
  // Starts at 1 because the roster, which the player already had, is checked above and must not
  // hold the shipped text.
  for (int index = 1; index < kSavedFileCount; ++index) {
    EXPECT_EQ(Read(files.WritePath(SavedFileName(index))),
              std::string("shipped ") + SavedFileShortName(index))
        << SavedFileName(index);
  }
  EXPECT_FALSE(fs::exists(player + "/Data/easy.txt")) << "level files stay shared";
  // Copying must leave no half-written temporary behind under a name with the mark.
  for (const auto& entry : fs::directory_iterator(player + "/Data")) {
    EXPECT_EQ(entry.path().filename().string().find(plat::kTemporaryMark), std::string::npos)
        << entry.path();
  }
}

// Tests the choice of folders from a FolderFacts filled in by hand, so the result does not hang on
// the environment of the machine that runs the tests. An empty reason means that folders were
// chosen; otherwise it tells why not.
class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { base = MakeTempGameFolder(); }
  void TearDown() override { fs::remove_all(base); }
  // Lays out an installed game: Images is not beside the program but in ../share/quellmar, seen
  // from the program's folder. The home and working folders are just names here; the test creates
  // neither.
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

  // dataDir outranks the game folder as the place for the player's files.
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
  // The order of choice is dataDir, then xdgDataHome, then home. A relative dataDir is joined to
  // the working folder, so "saves" becomes /work/saves, while a relative xdgDataHome is passed
  // over in favour of home. With no dataDir and no absolute path in the other two, the choice is
  // refused.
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
    // Refused cases must leave the loop here: comparing a std::string with a null pointer below is
    // undefined.
    if (c.player == nullptr) {
      EXPECT_NE(folders.reason, "") << shown;
      continue;
    }
    EXPECT_EQ(folders.reason, "") << shown;
    EXPECT_EQ(folders.files.PlayerRoot(), c.player) << shown;
    // The path keeps its ".." as it was put together, so the comparison is with the unshortened
    // text.
    EXPECT_EQ(folders.files.SharedPath("Images"), base + "/usr/bin/../share/quellmar/Images")
        << shown;
  }
}

// The missing parents are made along with the Data folder. The mask 0777 drops the file type bits
// from st_mode, leaving the permissions: 0700 lets the owner in and nobody else.
TEST_F(GameFoldersTest, ThePlayersFolderIsMadePrivateOrRefused) {
  const plat::FileSystem files(base, base + "/home/.local/share/quellmar");
  std::string reason;
  ASSERT_TRUE(MakePlayerFolder(files, &reason)) << reason;
  struct stat info;
  ASSERT_EQ(stat((base + "/home/.local/share/quellmar/Data").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // A plain file in the middle of the path makes creation fail whatever rights the tests run with.
  Write(base + "/blocked", "a file where the folder would go");
  EXPECT_FALSE(MakePlayerFolder(plat::FileSystem(base, base + "/blocked/quellmar"), &reason));
  EXPECT_NE(reason.find(base + "/blocked/quellmar/Data"), std::string::npos) << reason;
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
  // Without a switch the stored line is saved back, whatever was forced. After a switch the form
  // now in use is saved: forced to false and switched gives true, saved as "1".
  const Case cases[] = {
      {"1", false, false, "1"}, {"0", true, false, "0"}, {"1", true, false, "1"},
      {"0", false, false, "0"}, {"1", false, true, "1"}, {"0", true, true, "0"},
      {"0", false, true, "1"},  {"1", true, true, "0"},
  };
  for (const Case& c : cases) {
    WriteFile("Data\\GameState.txt",
              std::string("0\n0\nANN\n1\n1\n50\n50\n") + c.storedLine + "\n");
    // Set before LoadSettings, which lets the forced form win over the stored one.
    s.DisplayFormForced = true;
    s.ForcedWindowed = c.forcedWindowed;
    game->LoadSettings();
    EXPECT_EQ(s.Windowed, c.forcedWindowed);
    // Flipping Windowed is the whole of the switch here, so SaveSettings has to recognise it from
    // that value.
    if (c.switchedDuringRun) s.Windowed = !s.Windowed;
    game->SaveSettings();
    const std::string saved = ReadFile("Data\\GameState.txt");
    // The form is on the last line, so the final two characters are its digit and the line break.
    EXPECT_EQ(saved.substr(saved.size() - 2), std::string(c.savedLine) + "\n")
        << "stored " << c.storedLine << ", forced " << c.forcedWindowed << ", switched "
        << c.switchedDuringRun;
  }
}

}  // namespace
}  // namespace quellmar
