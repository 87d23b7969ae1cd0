// The file layer below every file of the game: what the reader takes from a file an editor
// or the system put there, what a save does with links and files that are not the game's,
// and the one-copy lock whatever is at the lock file's name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

class TextFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeTempGameFolder();
    files = plat::FileSystem(root);
  }
  void TearDown() override { fs::remove_all(root); }

  std::string At(const std::string& name) { return root + "/" + name; }
  void Write(const std::string& name, const std::string& content) {
    fs::create_directories(fs::path(At(name)).parent_path());
    std::ofstream(At(name), std::ios::binary) << content;
  }
  std::string Read(const std::string& name) {
    std::ifstream file(At(name), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }
  // What the reader gives, up to a few lines (a device would give lines for ever); a line
  // of zero bytes shows as "<zeros>".
  std::string ReadThrough(plat::TextReader& reader, const char* gamePath, bool* opened) {
    *opened = reader.Open(files, gamePath);
    std::string content;
    char line[256];
    for (int n = 0; n < 3 && reader.ReadLine(line, sizeof line); ++n) {
      content += line[0] == '\0' ? "<zeros>" : line;
    }
    return content;
  }
  bool Save(const char* gamePath, const char* text) {
    plat::TextWriter writer;
    if (!writer.Open(files, gamePath)) return false;
    writer.Write(text);
    return writer.Commit();
  }
  bool IsLink(const std::string& name) { return fs::is_symlink(fs::symlink_status(At(name))); }
  // Temporary files a save left anywhere in the folder.
  int Temporaries() {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      count += entry.path().filename().string().find(plat::kTemporaryMark) != std::string::npos;
    }
    return count;
  }

  std::string root;
  plat::FileSystem files;
};

// A UTF-8 byte-order mark, as some editors write one, is no part of the first line; bytes
// that only begin like one, or a mark later in the file, are read as they are.
TEST_F(TextFilesTest, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string ef = "\xEF", bb = "\xBB", bf = "\xBF";
  const std::string mark = ef + bb + bf;
  struct Case {
    std::string stored;
    std::string read;
  } cases[] = {
      {mark + "3!Ann!7!\n3!Bob!0!\n", "3!Ann!7!\n3!Bob!0!\n"},
      {mark, ""},
      {mark + mark + "x\n", mark + "x\n"},
      {ef + bb + "x\n", ef + bb + "x\n"},
      {ef + bb + "\xBE\n", ef + bb + "\xBE\n"},
      {ef + "3!Ann!\n", ef + "3!Ann!\n"},
      {"a" + mark + "\n", "a" + mark + "\n"},
      {bb + bf + "1\n", bb + bf + "1\n"},
  };
  for (const Case& c : cases) {
    Write("Data/VazezPlayer.txt", c.stored);
    plat::TextReader reader;
    bool opened = false;
    EXPECT_EQ(ReadThrough(reader, "Data\\VazezPlayer.txt", &opened), c.read) << c.stored;
    EXPECT_TRUE(opened);
    EXPECT_FALSE(reader.Unreadable());
  }
}

// Only a regular file is read: a FIFO (which would wait for a writer for ever), a device
// (which never ends) or a folder at a file's name is there but unreadable, so that the game
// neither hangs nor saves over it; a missing file is just missing.
TEST_F(TextFilesTest, OnlyARegularFileIsRead) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
    bool opened;
    bool unreadable;
    const char* read;
  } cases[] = {
      {"a regular file", [](const std::string& p) { std::ofstream(p) << "1\n2\n"; }, true, false,
       "1\n2\n"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }, true, true,
       ""},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       true, true, ""},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, true, true, ""},
      {"nothing", [](const std::string&) {}, false, false, ""},
      {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, false,
       false, ""},
  };
  for (const Case& c : cases) {
    const std::string path = At("Data/GameState.txt");
    fs::remove_all(path);
    c.make(path);
    // A writer of our own keeps the FIFO from blocking a reader that opens it plainly,
    // and gives it lines such a reader would take.
    int writer = -1;
    if (fs::is_fifo(path)) {
      writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
      ASSERT_EQ(write(writer, "7\n8\n9\n", 6), 6);
    }
    plat::TextReader reader;
    bool opened = false;
    EXPECT_EQ(ReadThrough(reader, "Data\\GameState.txt", &opened), c.read) << c.what;
    EXPECT_EQ(opened, c.opened) << c.what;
    EXPECT_EQ(reader.Unreadable(), c.unreadable) << c.what;
    if (writer >= 0) close(writer);
  }
}

// A save through a symbolic link replaces the file the link leads to, beside it, and the link
// stays (a roster linked into a synced folder stays synced); what is not a regular file is
// never replaced.
TEST_F(TextFilesTest, SavesWriteThroughLinksAndNeverReplaceWhatIsNoFile) {
  struct Case {
    const char* what;
    const char* linkTo;  // the link at Data/VazezPlayer.txt, or none
    const char* target;  // the file that should hold the save, or none if it fails
  } cases[] = {
      {"a link to a file", "../Synced/roster.txt", "Synced/roster.txt"},
      {"an absolute link", "/Synced/roster.txt", "Synced/roster.txt"},
      {"a link to a link", "../Synced/link.txt", "Synced/roster.txt"},
      {"a dangling link into a folder", "../Synced/new.txt", "Synced/new.txt"},
      {"a dangling link into no folder", "../Gone/new.txt", nullptr},
      {"a link to a FIFO", "../Synced/fifo", nullptr},
      {"a link to a folder", "../Synced", nullptr},
      {"a loop of links", "../Synced/loop", nullptr},
      {"a FIFO at the name", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    fs::remove_all(At("Synced"));
    fs::remove_all(At("Data/VazezPlayer.txt"));
    Write("Synced/roster.txt", "old\n");
    chmod(At("Synced/roster.txt").c_str(), 0640);
    fs::create_symlink("roster.txt", At("Synced/link.txt"));
    ASSERT_EQ(mkfifo(At("Synced/fifo").c_str(), 0666), 0);
    fs::create_symlink("loop", At("Synced/loop"));
    std::string link;
    if (c.linkTo == nullptr) {
      ASSERT_EQ(mkfifo(At("Data/VazezPlayer.txt").c_str(), 0666), 0);
    } else {
      link = c.linkTo[0] == '/' ? root + c.linkTo : c.linkTo;
      fs::create_symlink(link, At("Data/VazezPlayer.txt"));
    }

    EXPECT_EQ(Save("Data\\VazezPlayer.txt", "new\n"), c.target != nullptr) << c.what;
    if (c.linkTo == nullptr) {
      EXPECT_TRUE(fs::is_fifo(At("Data/VazezPlayer.txt"))) << c.what;
    } else {
      ASSERT_TRUE(IsLink("Data/VazezPlayer.txt")) << c.what << ": the link was replaced";
      EXPECT_EQ(fs::read_symlink(At("Data/VazezPlayer.txt")).string(), link) << c.what;
    }
    EXPECT_TRUE(IsLink("Synced/link.txt") && IsLink("Synced/loop")) << c.what;
    EXPECT_TRUE(fs::is_fifo(At("Synced/fifo"))) << c.what;
    if (c.target != nullptr) {
      EXPECT_EQ(Read(c.target), "new\n") << c.what;
    } else {
      EXPECT_EQ(Read("Synced/roster.txt"), "old\n") << c.what;
    }
    if (c.target != nullptr && std::string(c.target) == "Synced/roster.txt") {
      EXPECT_EQ(fs::status(At(c.target)).permissions(), fs::perms(0640)) << c.what;
    }
    EXPECT_EQ(Temporaries(), 0) << c.what;
  }
}

// The saved file keeps the permissions of the player's own file only: a file of another
// owner (root's save over a player's file, say) gets what a plain create gives.
TEST_F(TextFilesTest, AnotherOwnersPermissionsAreNotCopied) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  Write("Data/GameState.txt", "1\n");
  ASSERT_EQ(chown(At("Data/GameState.txt").c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(At("Data/GameState.txt").c_str(), 0606), 0);
  ASSERT_TRUE(Save("Data\\GameState.txt", "2\n"));
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info;
  ASSERT_EQ(stat(At("Data/GameState.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
  EXPECT_EQ(Read("Data/GameState.txt"), "2\n");
}

// Whatever is at the lock file's name, a second holder is refused and the lock goes with
// its holder; locks on separate opens of the same file or folder conflict within one
// process too, as between two copies of the game.
TEST_F(TextFilesTest, TheLockHoldsWhateverIsAtItsName) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  } cases[] = {
      {"nothing", [](const std::string&) {}},
      {"a lock file", [](const std::string& p) { std::ofstream(p) << ""; }},
      {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
      {"a link to a file",
       [](const std::string& p) {
         std::ofstream(p + ".real") << "";
         fs::create_symlink(p + ".real", p);
       }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
  };
  const std::string path = At("Data/Quellmar.lock");
  for (const Case& c : cases) {
    fs::remove_all(path);
    fs::remove_all(path + ".real");
    c.make(path);
    {
      plat::FileLock first;
      ASSERT_EQ(first.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::Held)
          << c.what;
      plat::FileLock second;
      EXPECT_EQ(second.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::HeldElsewhere)
          << c.what;
    }
    plat::FileLock after;
    EXPECT_EQ(after.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::Held) << c.what;
  }
}

// A copy that locks the lock file alone (a build from before the folder was locked) is
// seen as well.
TEST_F(TextFilesTest, ALockOnTheFileAloneIsSeen) {
  const int older = open(At("Data/Quellmar.lock").c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(older, 0);
  ASSERT_EQ(flock(older, LOCK_EX | LOCK_NB), 0);
  plat::FileLock lock;
  EXPECT_EQ(lock.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::HeldElsewhere);
  close(older);
  EXPECT_EQ(lock.Acquire(files, "Data\\Quellmar.lock"), plat::FileLock::Result::Held);
}

}  // namespace
}  // namespace quellmar
