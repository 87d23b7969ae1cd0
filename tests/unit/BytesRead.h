// How much this process has read from files, from the kernel's own count, so that a test can
// tell how far a reader went into a large file without timing it.
#pragma once

#include <fstream>
#include <string>

namespace quellmar {

inline long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

// The bytes read while action runs.
template <typename Action>
long long BytesReadBy(Action action) {
  const long long before = BytesReadSoFar();
  action();
  return BytesReadSoFar() - before;
}

// Far more than any file of the game's formats holds, and far less than the large files the
// tests read.
constexpr long long kFormatReadLimit = 256 * 1024;
constexpr size_t kLargeFileSize = 16 * 1024 * 1024;

}  // namespace quellmar
