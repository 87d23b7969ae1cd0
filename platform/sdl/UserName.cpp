// The player's login name, from the system's user database.
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"

namespace plat {

// The passwd entry of the real user; $USER when the system has none for them (a container
// started with a user id of its own).
std::string SdlPlatform::UserName() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  int result = 0;
  // An entry larger than the buffer (long lists of names in it) asks for a larger one.
  while ((result = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (result == 0 && found != nullptr && found->pw_name != nullptr) return found->pw_name;
  const char* user = std::getenv("USER");
  return user != nullptr ? user : "";
}

}  // namespace plat
