// Where the program finds its files: the game folder it runs from, or an installed copy's
// shared folder and the player's own folder.
#pragma once

#include <string>

#include "platform/Files.h"

namespace quellmar {

// What the program knows about where it runs.
struct FolderFacts {
  std::string programFolder;         // the folder of the running program, absolute
  std::string dataDir;               // --data-dir, or empty
  std::string xdgDataHome;           // $XDG_DATA_HOME, or empty when unset
  std::string home;                  // $HOME, or empty when unset
  std::string workingFolder;         // the current folder, absolute, for a relative --data-dir
  std::string workingFolderProblem;  // why the current folder is unknown (then empty)
};

// The game's folders, or why there are none (reason set). A game folder (the program with
// Images/ beside it) holds everything unless --data-dir names another folder for the
// player's files. An installed program <prefix>/bin/quellmar reads
// <prefix>/share/quellmar/ and keeps the player's files in $XDG_DATA_HOME/quellmar,
// ~/.local/share/quellmar when that is unset (or not an absolute path). A relative
// --data-dir is refused when the current folder is unknown (deleted, or not searchable):
// it would otherwise be taken from the root of the file system.
struct GameFolders {
  plat::FileSystem files{""};
  std::string reason;
};
GameFolders ChooseGameFolders(const FolderFacts& facts);

// The facts of this process: /proc/self/exe, the environment and the current folder.
FolderFacts CurrentFolderFacts(const std::string& dataDir);

// Creates the player's folder and its Data folder when missing (private to the player).
// False with the reason when they cannot be made or are not writable folders.
bool MakePlayerFolder(const plat::FileSystem& files, std::string* reason);

// Copies each shipped starting file (players, score tables, settings) that the player's
// folder lacks; a file already there is never replaced, even one made at the same moment.
void CopyMissingStartingFiles(const plat::FileSystem& files);

}  // namespace quellmar
