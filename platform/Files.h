// Files of the game folder. The game names its files the Windows way ("Data\GameState.txt");
// this layer resolves them below a root folder with "/" separators, reads text with either
// line end, and replaces files atomically so that an interrupted save never leaves a
// truncated file behind.
#pragma once

#include <cstdio>
#include <string>

namespace plat {

class FileSystem {
 public:
  explicit FileSystem(std::string root = ".");

  // The real path of a game path: "\" becomes "/", relative to the root folder.
  std::string Resolve(const char* gamePath) const;

  // True when the file opens for binary reading.
  bool Exists(const char* gamePath) const;

  // Removes the temporary files that saves interrupted by a crash or a kill left in a
  // folder (a game path such as "Data"); run while no other copy of the game can be saving.
  void RemoveStaleTemporaries(const char* gameFolder) const;

  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

// Reads a text file line by line with the semantics of fgets in text mode: a line is read up
// to and including its "\n", or up to size - 1 characters, whichever comes first (the rest of
// a longer line is the next read). A "\r" directly before "\n" is dropped.
class TextReader {
 public:
  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();

  bool Open(const FileSystem& files, const char* gamePath);
  // False at the end of the file with nothing read; the buffer then holds "".
  bool ReadLine(char* buffer, int size);
  void Close();

  // True when the file exists but could not be opened, or reading it failed (a folder in
  // its place, an I/O error): what was read is not the file's content, and saving over the
  // file would destroy it. A missing file is not unreadable.
  bool Unreadable() const { return unreadable_; }

 private:
  std::FILE* file_ = nullptr;
  bool unreadable_ = false;
};

// Writes a text file through a temporary file created beside it (exclusively, never through
// a link placed there), flushed and renamed over the old one by Commit, with the old file's
// permissions. Until Commit succeeds the old file stays as it was.
class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  ~TextWriter();

  bool Open(const FileSystem& files, const char* gamePath);
  void Write(const char* text);
  // Flushes, syncs and renames; false when any step, or any earlier write, failed.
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

// An exclusive lock on a file, held until the object goes or the process ends (the system
// releases it when the program dies, however it dies).
class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  enum class Result { Held, HeldElsewhere, Unavailable };
  // Unavailable: the lock file can neither be created nor opened (a read-only folder
  // without it); nothing can be saved there either.
  Result Acquire(const FileSystem& files, const char* gamePath);

 private:
  int fd_ = -1;
};

}  // namespace plat
