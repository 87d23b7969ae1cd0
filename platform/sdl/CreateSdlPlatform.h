// The program's platform, for code that must not see SDL itself.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace plat {

// Empty, with the reason on stderr, when SDL has no video. Verbose lets the libraries under
// SDL print what they print while they look for a sound device.
std::unique_ptr<Platform> CreateSdlPlatform(const std::string& root, bool verbose);

}  // namespace plat
