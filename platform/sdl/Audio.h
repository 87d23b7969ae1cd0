// The audio device on SDL2_mixer and the game's sound streams: each stream owns one mixer
// channel, so playing it again restarts it instead of layering a second copy. A short
// sound is held whole; a long one (the music) is read from its file as it plays. Where
// nothing is heard for a while the device is closed, so that its thread stops waking to
// send silence, and the next sound to be heard opens it again.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

// Whether what the sound libraries print while a device is looked for reaches stderr (the
// program's --verbose); by default it does not.
void ShowAudioLibraryMessages(bool shown);

// A stream on a channel of its own, as the device sees it.
class ChannelStream : public AudioStream {
 public:
  // Playing, and loud enough to be heard.
  virtual bool Heard() const = 0;
  // The device is about to close: the stream notes whether it plays.
  virtual void Suspend() = 0;
  // The device is open again: a stream that played goes on, at its volume.
  virtual void Resume() = 0;
};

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
  // Closes the device once no stream has been heard for kQuietMs; called as the game
  // looks at its messages.
  void RestIfQuiet();
  // Whether the device is closed for want of anything to hear: the mixer's channels are
  // gone until it wakes.
  bool Resting() const { return resting_; }
  // Opens a resting device again, and lets the streams that played go on.
  bool Wake();

  static constexpr Uint64 kQuietMs = 1000;

 private:
  friend class MixerChannel;
  bool OpenMixer();
  int AcquireChannel();
  void ReleaseChannel(int channel);

  bool open_ = false;
  bool resting_ = false;
  Uint64 heardAt_ = 0;
  // The music and the long jingles (rank, bonus, level won or lost: 0.3 to 0.6 MB each) are
  // read as they play; the short effects, heard at every click, are held whole.
  long streamFrom_ = 256 << 10;
  std::vector<ChannelStream*> streams_;  // by channel; null where a channel is free
};

}  // namespace plat
