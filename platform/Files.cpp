#include "platform/Files.h"

#include <unistd.h>

#include <cstdio>

namespace plat {

FileSystem::FileSystem(std::string root) : root_(std::move(root)) {}

std::string FileSystem::Resolve(const char* gamePath) const {
  std::string path = root_;
  if (!path.empty() && path.back() != '/') path += '/';
  for (const char* c = gamePath; *c != '\0'; ++c) path += (*c == '\\') ? '/' : *c;
  return path;
}

bool FileSystem::Exists(const char* gamePath) const {
  std::FILE* file = std::fopen(Resolve(gamePath).c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

TextReader::~TextReader() { Close(); }

bool TextReader::Open(const FileSystem& files, const char* gamePath) {
  Close();
  file_ = std::fopen(files.Resolve(gamePath).c_str(), "rb");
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
  path_ = files.Resolve(gamePath);
  tempPath_ = path_ + ".tmp";
  failed_ = false;
  file_ = std::fopen(tempPath_.c_str(), "wb");
  return file_ != nullptr;
}

void TextWriter::Write(const char* text) {
  if (file_ == nullptr) return;
  if (std::fputs(text, file_) < 0) failed_ = true;
}

bool TextWriter::Commit() {
  if (file_ == nullptr) return false;
  bool ok = !failed_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
  if (!ok) std::remove(tempPath_.c_str());
  return ok;
}

void TextWriter::Discard() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  std::remove(tempPath_.c_str());
}

}  // namespace plat
