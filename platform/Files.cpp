#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

namespace {

// Opens for reading without waiting: a FIFO with no writer would block a plain open for ever.
int OpenForReading(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

bool FileSystem::Exists(const char* gamePath) const {
  const int fd = OpenForReading(Resolve(gamePath));
  if (fd < 0) return false;
  close(fd);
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

namespace {

// The UTF-8 byte-order mark some editors put at the start of a text file.
constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// Reads past a byte-order mark at the start of the file; anything else is read again.
void SkipByteOrderMark(std::FILE* file) {
  for (unsigned char expected : kByteOrderMark) {
    if (std::getc(file) != expected) {
      std::rewind(file);
      return;
    }
  }
}

}  // namespace

bool TextReader::Open(const FileSystem& files, const char* gamePath) {
  Close();
  unreadable_ = false;
  const int fd = OpenForReading(files.Resolve(gamePath));
  if (fd < 0) {
    unreadable_ = errno != ENOENT && errno != ENOTDIR;
    return false;
  }
  // Only a regular file has an end: a FIFO, a device or a folder is there but holds no
  // lines of the game, and reading it could wait or run for ever.
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    unreadable_ = true;
    return true;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      (file_ = fdopen(fd, "rb")) == nullptr) {
    close(fd);
    unreadable_ = true;
    return false;
  }
  SkipByteOrderMark(file_);
  return true;
}

bool TextReader::ReadLine(char* buffer, int size) {
  if (size <= 0) return false;
  buffer[0] = '\0';
  if (file_ == nullptr || size == 1) return false;
  int length = 0;
  lineComplete_ = false;
  while (length < size - 1) {
    int c = std::getc(file_);
    if (c == EOF) {
      lineComplete_ = true;
      break;
    }
    if (c == '\r') {
      int next = std::getc(file_);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file_);
      }
    }
    buffer[length++] = static_cast<char>(c);
    if (c == '\n') {
      lineComplete_ = true;
      break;
    }
  }
  if (std::ferror(file_)) unreadable_ = true;
  buffer[length] = '\0';
  return length > 0;
}

void TextReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

TextWriter::~TextWriter() { Discard(); }

namespace {

// The folder a path is in: "." for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links at the path ends in (the path itself when it is no
// link), even when that file does not exist yet; false for a loop.
bool FinalTarget(std::string path, std::string* target) {
  for (int links = 0; links < 40; ++links) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = path;
      return true;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<size_t>(length) >= link.size()) return false;
    link.resize(static_cast<size_t>(length));
    path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  return false;
}

// What a plain create gives: 0666 less the umask.
mode_t PlainCreateMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Makes a rename in the folder last through a power cut.
bool SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  return (close(fd) == 0) && synced;
}

}  // namespace

bool TextWriter::Open(const FileSystem& files, const char* gamePath) {
  Discard();
  failed_ = false;
  // A link at the name stays a link: the save replaces the file it leads to, beside it.
  if (!FinalTarget(files.WritePath(gamePath), &path_)) return false;
  // The new file gets the old one's permissions if it is the player's own file, or those a
  // plain create would give; a device, FIFO or folder is never replaced.
  struct stat old;
  mode_t mode = PlainCreateMode();
  if (stat(path_.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return false;
    if (old.st_uid == geteuid()) mode = old.st_mode & 07777;
  }
  tempPath_ = path_ + kTemporaryMark + "XXXXXX";
  // mkstemp creates the file with O_EXCL, so a link or file already at its name is never
  // followed or reused.
  int fd = mkstemp(tempPath_.data());
  if (fd < 0) return false;
  if (fchmod(fd, mode) != 0 || (file_ = fdopen(fd, "wb")) == nullptr) {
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
  bool ok = !failed_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
  if (!ok) {
    unlink(tempPath_.c_str());
    return false;
  }
  return SyncFolder(FolderOf(path_));
}

void TextWriter::Discard() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  unlink(tempPath_.c_str());
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
  if (fileFd_ >= 0) close(fileFd_);
  if (folderFd_ >= 0) close(folderFd_);
  fileFd_ = folderFd_ = -1;
}

// The folder is locked as well as the file: a link or anything else at the file's name
// cannot turn the lock off, and a copy of an older build, which locks the file alone, is
// still seen.
FileLock::Result FileLock::Acquire(const FileSystem& files, const char* gamePath) {
  Release();
  const std::string path = files.WritePath(gamePath);
  folderFd_ = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fileFd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fileFd_ < 0) fileFd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (folderFd_ < 0 && fileFd_ < 0) return Result::Unavailable;
  for (int fd : {folderFd_, fileFd_}) {
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
      Release();
      return Result::HeldElsewhere;
    }
  }
  return Result::Held;
}

}  // namespace plat
