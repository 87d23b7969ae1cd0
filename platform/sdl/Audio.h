// The audio device on SDL2_mixer and the game's sound streams: each stream owns one mixer
// channel, so playing it again restarts it instead of layering a second copy. A short
// sound is held whole; a long one (the music) is read from its file as it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

// Whether what the sound libraries print while a device is looked for reaches stderr (the
// program's --verbose); by default it does not.
void ShowAudioLibraryMessages(bool shown);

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
  // Files of at least this many bytes are read as they play rather than held whole.
  void StreamSoundsFrom(long bytes) { streamFrom_ = bytes; }

 private:
  friend class MixerStream;
  friend class FileStream;
  int AcquireChannel();
  void ReleaseChannel(int channel);

  bool open_ = false;
  long streamFrom_ = 1 << 20;
  std::vector<bool> channelInUse_;
};

}  // namespace plat
