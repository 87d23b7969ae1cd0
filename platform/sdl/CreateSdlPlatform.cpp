/*
 * Sets the audio libraries' verbosity, then hands creation to SdlPlatform.
 */
#include "platform/sdl/CreateSdlPlatform.h"

#include "platform/sdl/Audio.h"
#include "platform/sdl/SdlPlatform.h"

namespace plat {

std::unique_ptr<Platform> CreateSdlPlatform(const std::string& root, bool verbose) {
  // Comes first, so the choice already holds during creation.
  ShowAudioLibraryMessages(verbose);
  return SdlPlatform::Create(root);
}

}  // namespace plat
