/*
 * Maps game paths to real paths below one or two roots, and reads, replaces and locks the files
 * found there. Reading goes through Resolve, which can fall back to the shared root, while
 * TextWriter and FileLock use WritePath and so never fall back. A save runs Open, Write and Commit
 * in that order; a writer destroyed before Commit removes its temporary file and leaves the target
 * untouched.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat {

// root_ is declared first and so initialised first; it has to copy the string before playerRoot_
// moves it away.
FileSystem::FileSystem(std::string root) : root_(root), playerRoot_(std::move(root)) {}

FileSystem::FileSystem(std::string sharedRoot, std::string playerRoot)
    : root_(std::move(sharedRoot)), playerRoot_(std::move(playerRoot)) {}

namespace {

std::string Below(const std::string& root, const char* gamePath) {
  std::string path = root;
  // An empty root adds no slash, so the path stays relative instead of starting at the system's
  // root.
  if (!path.empty() && path.back() != '/') path += '/';
  for (const char* c = gamePath; *c != '\0'; ++c) path += (*c == '\\') ? '/' : *c;
  return path;
}

}  // namespace

bool FileSystem::IsPlayerPath(const char* gamePath) {
  const std::string path = gamePath;
  // The match includes the separator: "Data\x.txt" is the player's, "Database.txt" is not.
  return path.empty() || path == "Data" || path.rfind("Data\\", 0) == 0 || path == "Debug.txt";
}

std::string FileSystem::Resolve(const char* gamePath) const {
  if (!IsPlayerPath(gamePath) || playerRoot_ == root_) return Below(root_, gamePath);
  const std::string own = Below(playerRoot_, gamePath);
  // Anything at the name, even a folder or an unreadable file, is the player's: reading it
  // must fail as it would in a single folder rather than fall back to the shipped copy.
  struct stat info;
  // lstat looks at a link itself, so even a dangling link counts as present. Only ENOENT leads to
  // the shared copy.
  if (lstat(own.c_str(), &info) == 0 || errno != ENOENT) return own;
  return Below(root_, gamePath);
}

std::string FileSystem::WritePath(const char* gamePath) const {
  return Below(IsPlayerPath(gamePath) ? playerRoot_ : root_, gamePath);
}

std::string FileSystem::SharedPath(const char* gamePath) const { return Below(root_, gamePath); }

bool FileSystem::Exists(const char* gamePath) const {
  std::FILE* file = std::fopen(Resolve(gamePath).c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

namespace {

// "<name>.tmp-" and six characters of mkstemp, or the fixed ".tmp" of older builds.
bool IsTemporaryName(const char* name) {
  const char* mark = std::strstr(name, kTemporaryMark);
  // Something must precede the mark and exactly six characters follow it: "a.txt.tmp-Ab12Cd"
  // matches, "a.txt.tmp-Ab1" does not.
  if (mark != nullptr && mark != name && std::strlen(mark) == std::strlen(kTemporaryMark) + 6) {
    return true;
  }
  size_t length = std::strlen(name);
  return length > 4 && std::strcmp(name + length - 4, ".tmp") == 0;
}

}  // namespace

void FileSystem::RemoveStaleTemporaries(const char* gameFolder) const {
  const std::string folder = WritePath(gameFolder);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    std::string path = folder + "/" + entry->d_name;
    struct stat info;
    // A link is judged and removed as a link, leaving its target alone; folders are skipped.
    if (lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) unlink(path.c_str());
  }
  closedir(dir);
}

TextReader::~TextReader() { Close(); }

bool TextReader::Open(const FileSystem& files, const char* gamePath) {
  Close();
  unreadable_ = false;
  file_ = std::fopen(files.Resolve(gamePath).c_str(), "rb");
  // These two errors mean that no such file exists. Others, such as denied access, mark it
  // unreadable, which makes the game's loaders stop saving over it.
  if (file_ == nullptr) unreadable_ = errno != ENOENT && errno != ENOTDIR;
  return file_ != nullptr;
}

bool TextReader::ReadLine(char* buffer, int size) {
  if (size <= 0) return false;
  buffer[0] = '\0';
  if (file_ == nullptr || size == 1) return false;
  int length = 0;
  while (length < size - 1) {
    int c = std::getc(file_);
    if (c == EOF) break;
    if (c == '\r') {
      // A "\r" can be judged only by the next character, which is put back unless it is "\n":
      // "a\rb" keeps its "\r".
      int next = std::getc(file_);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file_);
      }
    }
    buffer[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  // A folder can open for reading and fail only here. Text read before an error is still returned,
  // so callers check Unreadable after their last read.
  if (std::ferror(file_)) unreadable_ = true;
  buffer[length] = '\0';
  return length > 0;
}

void TextReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

TextWriter::~TextWriter() { Discard(); }

bool TextWriter::Open(const FileSystem& files, const char* gamePath) {
  Discard();
  path_ = files.WritePath(gamePath);
  // Staying in the target's folder keeps both names on one file system, which rename needs to
  // replace the file in one step.
  tempPath_ = path_ + kTemporaryMark + "XXXXXX";
  failed_ = false;
  // mkstemp creates the file with O_EXCL, so a link or file already at its name is never
  // followed or reused.
  int fd = mkstemp(tempPath_.data());
  if (fd < 0) return false;
  // The new file gets the old one's permissions, or those a plain create would give.
  struct stat old;
  mode_t mode;
  if (stat(path_.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives mode
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);
  file_ = fdopen(fd, "wb");
  // Without a stream nothing else owns the descriptor, so it is closed here along with removing
  // the file.
  if (file_ == nullptr) {
    close(fd);
    unlink(tempPath_.c_str());
  }
  return file_ != nullptr;
}

void TextWriter::Write(const char* text) {
  if (file_ == nullptr) return;
  // Remembered until Commit, which then refuses to replace the old file.
  if (std::fputs(text, file_) < 0) failed_ = true;
}

bool TextWriter::Commit() {
  if (file_ == nullptr) return false;
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete content.
  bool ok = !failed_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  // fclose stands first so that the stream is closed even when an earlier step failed.
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
  if (!ok) unlink(tempPath_.c_str());
  return ok;
}

void TextWriter::Discard() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  unlink(tempPath_.c_str());
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);
}

FileLock::Result FileLock::Acquire(const FileSystem& files, const char* gamePath) {
  if (fd_ >= 0) close(fd_);
  const std::string path = files.WritePath(gamePath);
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // A lock file that cannot be written can still be locked through a read-only descriptor.
  if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) return Result::Unavailable;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
  close(fd_);
  fd_ = -1;
  return Result::HeldElsewhere;
}

}  // namespace plat
