// The program's platform, for code that must not see SDL itself.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace plat {

// Empty, with the reason on stderr, when SDL has no video.
std::unique_ptr<Platform> CreateSdlPlatform(const std::string& root);

}  // namespace plat
