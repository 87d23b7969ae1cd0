// The "sounds" family: every effect and music piece of the game, synthesized.

#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "sound/SoundCatalog.h"

namespace assetgen {
namespace {

void WriteSounds(Output& output) {
  const std::vector<sound::SoundFile>& files = sound::SoundFiles();
  std::vector<std::vector<int16_t>> samples(files.size());
  std::vector<std::string> errors(files.size());
  {
    // Side by side: each music piece takes a while, the more so in a sanitized debug build.
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < files.size(); ++i) {
      workers.emplace_back([&files, &samples, &errors, i] {
        try {
          samples[i] = sound::RenderSoundFile(files[i]);
        } catch (const std::exception& error) {
          errors[i] = error.what();
        }
      });
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string gamePath(files[i].gamePath);
    if (!errors[i].empty()) Fail(gamePath + ": " + errors[i]);
    output.Wav(gamePath, samples[i], 2);
  }
}

const bool kRegistered = RegisterFamily("sounds", &WriteSounds);

}  // namespace
}  // namespace assetgen
