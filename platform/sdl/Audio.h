// The audio device on SDL2_mixer and the game's sound streams: each stream holds its whole
// WAV file and owns one mixer channel, so playing it again restarts it instead of
// layering a second copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

class Audio {
 public:
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio() { Close(); }

  // Opens the default output device; false when there is none. Opening twice is harmless.
  bool Open();
  // Every stream must be gone before the device closes.
  void Close();
  // A stream of the file at a real path; empty without a device or for an unreadable file.
  std::unique_ptr<AudioStream> OpenSound(const std::string& path);

 private:
  friend class MixerStream;
  int AcquireChannel();
  void ReleaseChannel(int channel);

  bool open_ = false;
  std::vector<bool> channelInUse_;
};

}  // namespace plat
