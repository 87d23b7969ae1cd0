#include "app/GameFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/GameState.h"
#include "persist/SavedFiles.h"

namespace quellmar {

namespace {

constexpr const char* kInstalledShare = "/../share/quellmar";
constexpr const char* kPlayerFolderName = "/quellmar";

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// The folder part of a path, without the last "/".
std::string FolderOf(const std::string& path) {
  // "/opt/game/quellmar" gives "/opt/game"; a path with its only slash in front, or with none,
  // gives "/".
  const size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// mkdir -p with the given mode for every folder it makes.
bool MakeFolders(const std::string& path, mode_t mode) {
  // Starting at 1 skips the leading slash: "/a/b" makes "/a", then "/a/b".
  for (size_t end = 1; end <= path.size(); ++end) {
    if (end != path.size() && path[end] != '/') continue;
    const std::string part = path.substr(0, end);
    if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
  }
  // mkdir also reports EEXIST for a plain file of that name, so the end result is checked.
  return IsFolder(path);
}

}  // namespace

GameFolders ChooseGameFolders(const FolderFacts& facts) {
  GameFolders folders;
  std::string player;
  if (IsAbsolute(facts.dataDir)) {
    player = facts.dataDir;
  } else if (!facts.dataDir.empty()) {
    if (!IsAbsolute(facts.workingFolder)) {
      folders.reason = "The folder given to --data-dir, " + facts.dataDir +
                       ", is relative, but the current folder cannot be read (" +
                       facts.workingFolderProblem + "); give the folder as an absolute path.";
      return folders;
    }
    player = facts.workingFolder + "/" + facts.dataDir;
  }
  const std::string shared = facts.programFolder + kInstalledShare;
  // Without pictures beside the program nor installed ones, the program folder stays the
  // game folder, and the game names the first picture it misses.
  if (IsFolder(facts.programFolder + "/Images") || !IsFolder(shared + "/Images")) {
    folders.files =
        plat::FileSystem(facts.programFolder, player.empty() ? facts.programFolder : player);
    return folders;
  }
  if (player.empty()) {
    if (IsAbsolute(facts.xdgDataHome)) {
      player = facts.xdgDataHome + kPlayerFolderName;
    } else if (IsAbsolute(facts.home)) {
      player = facts.home + "/.local/share" + kPlayerFolderName;
    } else {
      folders.reason =
          "Neither XDG_DATA_HOME nor HOME names a folder for the player's files; start the "
          "game with --data-dir DIR.";
      return folders;
    }
  }
  folders.files = plat::FileSystem(shared, player);
  return folders;
}

FolderFacts CurrentFolderFacts(const std::string& dataDir) {
  FolderFacts facts;
  facts.dataDir = dataDir;
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  facts.programFolder =
      length > 0 ? FolderOf(std::string(buffer, static_cast<size_t>(length))) : ".";
  if (const char* value = std::getenv("XDG_DATA_HOME")) facts.xdgDataHome = value;
  if (const char* value = std::getenv("HOME")) facts.home = value;
  // A deleted current folder has no name (ENOENT); an old C library names one outside the
  // root "(unreachable)/...", which is no folder either.
  if (getcwd(buffer, sizeof buffer) == nullptr) {
    facts.workingFolderProblem = std::strerror(errno);
  } else if (IsAbsolute(buffer)) {
    facts.workingFolder = buffer;
  } else {
    facts.workingFolderProblem = "it is unreachable";
  }
  return facts;
}

bool MakePlayerFolder(const plat::FileSystem& files, std::string* reason) {
  const std::string data = files.WritePath("Data");
  // The mode applies only to folders made now, parents included; existing ones keep theirs.
  if (!MakeFolders(data, 0700)) {
    *reason = "The folder for the player's files cannot be made: " + data + " (" +
              std::strerror(errno) + ").";
    return false;
  }
  // Creating files in a folder needs both write and search permission, which an existing folder
  // may lack.
  if (access(data.c_str(), W_OK | X_OK) != 0) {
    *reason = "The folder for the player's files cannot be written: " + data + ".";
    return false;
  }
  return true;
}

void CopyMissingStartingFiles(const plat::FileSystem& files) {
  // With one root for both, source and target would be the same file.
  if (files.PlayerRoot() == files.Root()) return;
  for (int index = 0; index < kSavedFileCount; ++index) {
    const char* name = SavedFileName(index);
    const std::string target = files.WritePath(name);
    if (access(target.c_str(), F_OK) == 0) continue;
    std::ifstream source(files.SharedPath(name), std::ios::binary);
    if (!source) continue;
    const std::string content((std::istreambuf_iterator<char>(source)),
                              std::istreambuf_iterator<char>());
    // Written whole under a temporary name, then linked into place: link never replaces a
    // file, so a player's file that appeared meanwhile stays as it is.
    std::string temporary = target + plat::kTemporaryMark + "XXXXXX";
    // mkstemp fills in the X's in place, so temporary then holds the real name for link and
    // unlink.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) continue;
    // A short write or failed flush leaves the target absent, so a later call can try again.
    const bool written =
        write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
        fsync(fd) == 0;
    close(fd);
    if (written) link(temporary.c_str(), target.c_str());
    // After a successful link the content stays under the target's name; otherwise this clears the
    // leftover.
    unlink(temporary.c_str());
  }
}

}  // namespace quellmar
