// Files of the game. The game names its files the Windows way ("Data\GameState.txt");
// this layer resolves them below a root folder with "/" separators, reads text with either
// line end, and replaces files atomically so that an interrupted save never leaves a
// truncated file behind.
//
// Run from its game folder, one folder holds everything. Installed, the shipped files
// (pictures, sounds, level files) stay in a shared folder the game never writes to, and the
// player's files ("Data\..." and "Debug.txt") go to a folder of the player's own; a "Data"
// file missing there is read from the shared folder, so that the player's folder can
// override any shipped level file.
#pragma once

#include <cstdio>
#include <string>

namespace plat {

class FileSystem {
 public:
  // One folder for everything: the game folder.
  explicit FileSystem(std::string root = ".");
  FileSystem(std::string sharedRoot, std::string playerRoot);

  // The real path to read a game path from: "\" becomes "/", relative to the player's
  // folder for a player's file present there, else to the shared folder.
  std::string Resolve(const char* gamePath) const;
  // The real path a game path is written to: in the player's folder for a player's file.
  std::string WritePath(const char* gamePath) const;
  // The real path of the shipped copy of a game path.
  std::string SharedPath(const char* gamePath) const;

  // True when the file opens for reading (without waiting for a FIFO's writer).
  bool Exists(const char* gamePath) const;

  // Removes the temporary files that saves interrupted by a crash or a kill left in a
  // folder (a game path such as "Data"); run while no other copy of the game can be saving.
  void RemoveStaleTemporaries(const char* gameFolder) const;

  const std::string& Root() const { return root_; }
  const std::string& PlayerRoot() const { return playerRoot_; }

  // Whether a game path names one of the player's files: "Data\..." and "Debug.txt" (and
  // the folders they are in).
  static bool IsPlayerPath(const char* gamePath);

 private:
  std::string root_;
  std::string playerRoot_;
};

// Reads a text file line by line with the semantics of fgets in text mode: a line is read up
// to and including its "\n", or up to size - 1 characters, whichever comes first (the rest of
// a longer line is the next read). A "\r" directly before "\n" is dropped, and so is a UTF-8
// byte-order mark at the start of the file.
class TextReader {
 public:
  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();

  // False when nothing is at the name or it cannot be opened. A folder, FIFO or device
  // there opens as unreadable, with nothing to read.
  bool Open(const FileSystem& files, const char* gamePath);
  // False at the end of the file with nothing read; the buffer then holds "".
  bool ReadLine(char* buffer, int size);
  // Whether the last ReadLine ended at its line's end (or the file's) rather than at the
  // buffer's size, with the rest of the line still to read.
  bool LineComplete() const { return lineComplete_; }
  void Close();

  // True when the file exists but could not be opened, is no regular file (a folder, a FIFO
  // or a device in its place) or reading it failed (an I/O error): what was read is not the
  // file's content, and saving over the file would destroy it. A missing file is not
  // unreadable.
  bool Unreadable() const { return unreadable_; }

 private:
  std::FILE* file_ = nullptr;
  bool unreadable_ = false;
  bool lineComplete_ = true;
};

// Writes a text file through a temporary file created beside it (exclusively, never through
// a link placed there), flushed and renamed over the old one by Commit, with the old file's
// permissions where it is the player's own. A symbolic link at the name is written through:
// the file it leads to is replaced and the link stays. Anything there that is not a regular
// file is never replaced: Open fails. Until Commit renames, the old file stays as it was.
class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  ~TextWriter();

  bool Open(const FileSystem& files, const char* gamePath);
  void Write(const char* text);
  // Flushes, syncs, renames and syncs the folder, so that the rename survives a power cut;
  // false when any step, or any earlier write, failed.
  bool Commit();

 private:
  void Discard();

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string tempPath_;
  bool failed_ = false;
};

// The name part that marks a save's temporary file: "<file>.tmp-XXXXXX".
constexpr const char* kTemporaryMark = ".tmp-";

// An exclusive lock on a folder and a file in it, held until the object goes or the process ends
// (the system releases it when the program dies, however it dies).
class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  enum class Result { Held, HeldElsewhere, Unavailable };
  // Locks the lock file's folder and, where it can be created or opened, the file itself.
  // Unavailable: neither the folder nor the file can be opened (a folder that can be
  // neither read nor written, without the file); nothing can be saved there either.
  Result Acquire(const FileSystem& files, const char* gamePath);

 private:
  void Release();

  int folderFd_ = -1;
  int fileFd_ = -1;
};

}  // namespace plat
