#include "platform/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

// One channel per sound of the game's bank; more are added if ever needed.
constexpr int kChannels = 14;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// What the mixer thread knows of one play of a stream. The mixer hands each pass of the
// sound to Track in pieces that never cross the pass's end, so the byte count marks it.
struct PlaybackState {
  std::atomic<bool> repeat{false};
  std::atomic<bool> ended{false};
  uint32_t length = 0;    // bytes of one pass
  uint32_t position = 0;  // bytes of the current pass heard so far; mixer thread only
};

// The channel always loops in the mixer; a pass that ends while the stream does not repeat
// ends the play, and the channel goes on in silence. This way repeat can be switched on or
// off while the stream plays, and the change takes hold exactly at the end of the pass.
void Track(int, void* stream, int length, void* data) {
  auto& state = *static_cast<PlaybackState*>(data);
  if (state.position >= state.length && !state.ended.load()) {
    if (state.repeat.load()) {
      state.position = 0;
    } else {
      state.ended.store(true);
    }
  }
  if (state.ended.load()) {
    std::memset(stream, 0, static_cast<size_t>(length));
    return;
  }
  state.position += static_cast<uint32_t>(length);
}

}  // namespace

class MixerStream : public AudioStream {
 public:
  MixerStream(Audio& audio, Mix_Chunk* chunk, int channel)
      : audio_(audio), chunk_(chunk), channel_(channel) {
    state_.length = chunk->alen;
    SetVolume(1.0f);  // the channel may keep the volume of a stream it served before
  }
  ~MixerStream() override {
    Mix_HaltChannel(channel_);
    Mix_UnregisterAllEffects(channel_);
    Mix_FreeChunk(chunk_);
    audio_.ReleaseChannel(channel_);
  }

  // From the beginning; the halt also drops the tracking of the previous play, so the
  // mixer thread is not looking at the state while it is set anew.
  void Play() override {
    Mix_HaltChannel(channel_);
    Mix_UnregisterAllEffects(channel_);
    state_.position = 0;
    state_.ended.store(false);
    Mix_RegisterEffect(channel_, Track, nullptr, &state_);
    if (Mix_PlayChannel(channel_, chunk_, -1) < 0) {
      std::fprintf(stderr, "Quellmar: Mix_PlayChannel failed: %s\n", Mix_GetError());
    }
  }
  void Stop() override { Mix_HaltChannel(channel_); }
  // A stream that is heard starts again from its beginning; a stopped one already waits
  // there.
  void Reset() override {
    if (Mix_Playing(channel_) != 0 && !state_.ended.load()) Play();
  }
  void SetRepeat(bool repeat) override { state_.repeat.store(repeat); }
  void SetVolume(float volume) override {
    Mix_Volume(channel_, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) *
                                                      MIX_MAX_VOLUME)));
  }

 private:
  Audio& audio_;
  Mix_Chunk* chunk_;
  int channel_;
  PlaybackState state_;
};

bool Audio::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Quellmar: no audio: %s\n", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    std::fprintf(stderr, "Quellmar: no audio device: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  channelInUse_.assign(kChannels, false);
  open_ = true;
  return true;
}

void Audio::Close() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channelInUse_.clear();
  open_ = false;
}

std::unique_ptr<AudioStream> Audio::OpenSound(const std::string& path) {
  if (!open_) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  // Closed here: the mixer leaves a file open that it could not decode.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
  SDL_RWclose(file);
  if (chunk == nullptr) return nullptr;
  return std::make_unique<MixerStream>(*this, chunk, AcquireChannel());
}

int Audio::AcquireChannel() {
  auto free = std::find(channelInUse_.begin(), channelInUse_.end(), false);
  if (free == channelInUse_.end()) {
    channelInUse_.push_back(false);
    Mix_AllocateChannels(static_cast<int>(channelInUse_.size()));
    free = channelInUse_.end() - 1;
  }
  *free = true;
  return static_cast<int>(free - channelInUse_.begin());
}

// A stream that outlives the device finds its channel gone with it.
void Audio::ReleaseChannel(int channel) {
  if (static_cast<size_t>(channel) < channelInUse_.size()) {
    channelInUse_[static_cast<size_t>(channel)] = false;
  }
}

}  // namespace plat
