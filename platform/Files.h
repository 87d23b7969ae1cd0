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

 private:
  std::FILE* file_ = nullptr;
};

// Writes a text file through a temporary file beside it, flushed and renamed over the old
// one by Commit. Until Commit succeeds the old file stays as it was.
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

}  // namespace plat
