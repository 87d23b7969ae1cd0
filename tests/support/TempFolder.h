// A fresh game folder under /tmp with an empty Data folder, for tests and fuzzers.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quellmar {

inline std::string MakeTempGameFolder() {
  char pattern[] = "/tmp/quellmar-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (folder == nullptr) std::abort();
  std::filesystem::create_directories(std::string(folder) + "/Data");
  return folder;
}

}  // namespace quellmar
