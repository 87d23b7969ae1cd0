#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/Mix.h"

namespace assetgen::sound {

// Sounds of one group share a loudness, so that none stands out at the same volume setting.
enum class SoundGroup { kEffect, kMusic };

struct SoundFile {
  std::string_view gamePath;
  Stereo (*render)();
  SoundGroup group;
  double longestSeconds;  // effects are cut to this; music pieces are as long as they are
};

// Every sound file of the game.
const std::vector<SoundFile>& SoundFiles();

// Renders and masters one file: interleaved 16-bit stereo samples, ready to be written.
std::vector<int16_t> RenderSoundFile(const SoundFile& file);

}  // namespace assetgen::sound
