#include "platform/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace plat {

namespace {

bool libraryMessagesShown = false;

// alsa-lib writes its complaints (no card, no configuration) straight to stderr while SDL
// probes for a device. For the length of a probe, and unless they were asked for, they go
// nowhere; the game's own lines are written before and after, never inside one.
class LibraryMessagesMuted {
 public:
  LibraryMessagesMuted() {
    if (libraryMessagesShown) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~LibraryMessagesMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  LibraryMessagesMuted(const LibraryMessagesMuted&) = delete;
  LibraryMessagesMuted& operator=(const LibraryMessagesMuted&) = delete;

 private:
  int saved_ = -1;
};

// One channel per sound of the game's bank; more are added if ever needed.
constexpr int kChannels = 14;
// The mixer thread wakes once a buffer: 2048 frames at 44.1 kHz is 21.5 wake-ups a second
// while anything plays, and a sound started waits at most one buffer (46 ms) to be mixed.
constexpr int kChunkFrames = 2048;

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

// Where the samples of a PCM WAV file lie, and their format.
struct WavLayout {
  SDL_AudioFormat format = AUDIO_S16LSB;
  int channels = 0;
  int rate = 0;
  Sint64 dataStart = 0;
  Uint32 dataBytes = 0;
};

bool ReadWavLayout(SDL_RWops* file, WavLayout& out) {
  char head[12];
  if (SDL_RWread(file, head, 1, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  for (;;) {
    char id[4];
    if (SDL_RWread(file, id, 1, 4) != 4) return false;
    const Uint32 size = SDL_ReadLE32(file);
    const Sint64 body = SDL_RWtell(file);
    if (std::memcmp(id, "fmt ", 4) == 0) {
      const Uint16 tag = SDL_ReadLE16(file);
      out.channels = SDL_ReadLE16(file);
      out.rate = static_cast<int>(SDL_ReadLE32(file));
      SDL_ReadLE32(file);  // bytes a second
      SDL_ReadLE16(file);  // bytes a frame
      const Uint16 bits = SDL_ReadLE16(file);
      if (tag != 1 || (bits != 8 && bits != 16) || out.channels < 1 || out.channels > 2 ||
          out.rate <= 0) {
        return false;
      }
      out.format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
      haveFormat = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      out.dataStart = body;
      out.dataBytes = size;
      return haveFormat;
    }
    if (SDL_RWseek(file, body + size + (size & 1), RW_SEEK_SET) < 0) return false;
  }
}

// What the mixer thread knows of one play of a stream read from its file. The file is read
// and converted to the device's format a little ahead of what is heard; at the end of a
// pass the stream starts the next one if it repeats, and else lets the converter run dry
// and ends the play.
struct FilePlayback {
  std::atomic<bool> repeat{false};
  std::atomic<bool> ended{false};
  SDL_RWops* file = nullptr;
  SDL_AudioStream* converter = nullptr;
  WavLayout layout;
  uint8_t silence = 0;
  // Mixer thread only while playing.
  Uint32 passBytesRead = 0;
  bool draining = false;
  std::vector<uint8_t> scratch = std::vector<uint8_t>(8192);
};

void Feed(int, void* stream, int length, void* data) {
  auto& state = *static_cast<FilePlayback*>(data);
  auto* out = static_cast<uint8_t*>(stream);
  int filled = 0;
  while (filled < length && !state.ended.load()) {
    const int got = SDL_AudioStreamGet(state.converter, out + filled, length - filled);
    if (got < 0) break;
    filled += got;
    if (filled >= length) break;
    if (state.draining) {
      if (got == 0) state.ended.store(true);
      continue;
    }
    if (state.passBytesRead >= state.layout.dataBytes) {
      if (state.repeat.load()) {
        SDL_RWseek(state.file, state.layout.dataStart, RW_SEEK_SET);
        state.passBytesRead = 0;
      } else {
        SDL_AudioStreamFlush(state.converter);
        state.draining = true;
        continue;
      }
    }
    const size_t want =
        std::min<size_t>(state.scratch.size(), state.layout.dataBytes - state.passBytesRead);
    const size_t read = SDL_RWread(state.file, state.scratch.data(), 1, want);
    if (read == 0) {  // a file shorter than its header says ends its pass here
      state.passBytesRead = state.layout.dataBytes;
      continue;
    }
    state.passBytesRead += static_cast<Uint32>(read);
    SDL_AudioStreamPut(state.converter, state.scratch.data(), static_cast<int>(read));
  }
  if (filled < length)
    std::memset(out + filled, state.silence, static_cast<size_t>(length - filled));
}

}  // namespace

// What both kinds of stream share: a mixer channel of their own, its volume, and whether
// the stream played when the device went to rest.
class MixerChannel : public ChannelStream {
 public:
  MixerChannel(Audio& audio, int channel) : audio_(audio), channel_(channel) {
    audio_.streams_[static_cast<size_t>(channel)] = this;
  }
  // The stream's own destructor halts the channel before it frees what the channel plays.
  ~MixerChannel() override { audio_.ReleaseChannel(channel_); }

  void Stop() override {
    suspendedPlaying_ = false;
    if (!audio_.Resting()) Mix_HaltChannel(channel_);
  }
  // A stream that plays starts again from its beginning; a stopped one already waits there.
  void Reset() override {
    if (audio_.Resting() ? suspendedPlaying_ : PlayingNow()) Play();
  }
  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!audio_.Resting()) {
      ApplyVolume();
    } else if (volume_ > 0.0f && suspendedPlaying_) {
      audio_.Wake();
    }
  }
  bool Heard() const override { return volume_ > 0.0f && PlayingNow(); }

 protected:
  virtual bool Ended() const = 0;
  bool PlayingNow() const { return Mix_Playing(channel_) != 0 && !Ended(); }
  void ApplyVolume() {
    Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  // Before a play from the beginning: the device is awake and the channel free; false when
  // the device could not open again.
  bool MakeReadyToPlay() {
    suspendedPlaying_ = false;
    if (!audio_.Wake()) return false;
    Halt();
    return true;
  }
  // The halt also drops the mixer thread's look at the stream's state.
  void Halt() {
    if (audio_.Resting()) return;
    Mix_HaltChannel(channel_);
    Mix_UnregisterAllEffects(channel_);
  }
  void StartChannel(Mix_Chunk* chunk, Mix_EffectFunc_t effect, void* state) {
    Mix_RegisterEffect(channel_, effect, nullptr, state);
    if (Mix_PlayChannel(channel_, chunk, -1) < 0) {
      std::fprintf(stderr, "Quellmar: Mix_PlayChannel failed: %s\n", Mix_GetError());
    }
  }

  Audio& audio_;
  int channel_;
  bool suspendedPlaying_ = false;

 private:
  float volume_ = 1.0f;
};

// A long sound read from its file as it plays. Its channel plays a short silent chunk in a
// loop, and the file's samples are written over it on their way to the mixer, so volume,
// halting and the channel's ownership work as for a sound held whole.
class FileStream : public MixerChannel {
 public:
  FileStream(Audio& audio, SDL_RWops* file, const WavLayout& layout, int channel)
      : MixerChannel(audio, channel) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    state_.file = file;
    state_.layout = layout;
    state_.silence = format == AUDIO_U8 ? 0x80 : 0;
    state_.converter = SDL_NewAudioStream(layout.format, static_cast<Uint8>(layout.channels),
                                          layout.rate, format, static_cast<Uint8>(channels), rate);
    carrierSamples_.assign(static_cast<size_t>(kChunkFrames) * 4 * static_cast<size_t>(channels) *
                               (SDL_AUDIO_BITSIZE(format) / 8),
                           state_.silence);
    carrier_ =
        Mix_QuickLoad_RAW(carrierSamples_.data(), static_cast<Uint32>(carrierSamples_.size()));
    SetVolume(1.0f);
  }
  ~FileStream() override {
    Halt();
    if (carrier_ != nullptr) Mix_FreeChunk(carrier_);
    if (state_.converter != nullptr) SDL_FreeAudioStream(state_.converter);
    SDL_RWclose(state_.file);
  }
  bool Ready() const { return state_.converter != nullptr && carrier_ != nullptr; }

  // From the beginning; the halt stops the mixer thread's reading before it is reset.
  void Play() override {
    if (!MakeReadyToPlay()) return;
    SDL_RWseek(state_.file, state_.layout.dataStart, RW_SEEK_SET);
    SDL_AudioStreamClear(state_.converter);
    state_.passBytesRead = 0;
    state_.draining = false;
    state_.ended.store(false);
    StartChannel(carrier_, Feed, &state_);
  }
  void SetRepeat(bool repeat) override { state_.repeat.store(repeat); }

  void Suspend() override { suspendedPlaying_ = PlayingNow(); }
  // The music goes on from where it was when the device went to rest.
  void Resume() override {
    ApplyVolume();
    if (std::exchange(suspendedPlaying_, false)) StartChannel(carrier_, Feed, &state_);
  }

 private:
  bool Ended() const override { return state_.ended.load(); }

  FilePlayback state_;
  std::vector<uint8_t> carrierSamples_;
  Mix_Chunk* carrier_ = nullptr;
};

class MixerStream : public MixerChannel {
 public:
  MixerStream(Audio& audio, Mix_Chunk* chunk, int channel)
      : MixerChannel(audio, channel), chunk_(chunk) {
    state_.length = chunk->alen;
    SetVolume(1.0f);  // the channel may keep the volume of a stream it served before
  }
  ~MixerStream() override {
    Halt();
    Mix_FreeChunk(chunk_);
  }

  // From the beginning; the halt also drops the tracking of the previous play, so the
  // mixer thread is not looking at the state while it is set anew.
  void Play() override {
    if (!MakeReadyToPlay()) return;
    state_.position = 0;
    state_.ended.store(false);
    StartChannel(chunk_, Track, &state_);
  }
  void SetRepeat(bool repeat) override { state_.repeat.store(repeat); }

  // A sound held whole that went unheard to its end is over; one that repeats starts again
  // when the device wakes.
  void Suspend() override { suspendedPlaying_ = PlayingNow() && state_.repeat.load(); }
  void Resume() override {
    ApplyVolume();
    if (suspendedPlaying_) Play();
  }

 private:
  bool Ended() const override { return state_.ended.load(); }

  Mix_Chunk* chunk_;
  PlaybackState state_;
};

void ShowAudioLibraryMessages(bool shown) { libraryMessagesShown = shown; }

bool Audio::OpenMixer() {
  return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkFrames) == 0;
}

bool Audio::Open() {
  if (open_) return true;
  bool started = false;
  bool opened = false;
  {
    LibraryMessagesMuted muted;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    opened = started && OpenMixer();
    if (started && !opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!started) {
    std::fprintf(stderr, "Quellmar: no audio: %s\n", SDL_GetError());
    return false;
  }
  if (!opened) {
    std::fprintf(stderr, "Quellmar: no audio device: %s\n", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  streams_.assign(kChannels, nullptr);
  open_ = true;
  resting_ = false;
  heardAt_ = SDL_GetTicks64();
  return true;
}

void Audio::Close() {
  if (!open_) return;
  if (!resting_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  streams_.clear();
  open_ = false;
  resting_ = false;
}

void Audio::RestIfQuiet() {
  if (!open_ || resting_) return;
  const Uint64 now = SDL_GetTicks64();
  const bool heard = std::any_of(streams_.begin(), streams_.end(),
                                 [](const ChannelStream* s) { return s != nullptr && s->Heard(); });
  if (heard) heardAt_ = now;
  if (now - heardAt_ < kQuietMs) return;
  for (ChannelStream* stream : streams_) {
    if (stream != nullptr) stream->Suspend();
  }
  Mix_CloseAudio();
  resting_ = true;
}

bool Audio::Wake() {
  if (!open_) return false;
  if (!resting_) return true;
  bool opened = false;
  {
    LibraryMessagesMuted muted;
    opened = OpenMixer();
  }
  if (!opened) {
    std::fprintf(stderr, "Quellmar: the audio device did not open again: %s\n", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(static_cast<int>(streams_.size()));
  resting_ = false;
  heardAt_ = SDL_GetTicks64();
  for (ChannelStream* stream : streams_) {
    if (stream != nullptr) stream->Resume();
  }
  return true;
}

std::unique_ptr<AudioStream> Audio::OpenSound(const std::string& path) {
  if (!open_ || !Wake()) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  WavLayout layout;
  if (SDL_RWsize(file) >= streamFrom_) {
    if (ReadWavLayout(file, layout)) {
      auto stream = std::make_unique<FileStream>(*this, file, layout, AcquireChannel());
      if (stream->Ready()) return stream;
      return nullptr;
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);  // a file of another kind: the mixer reads it whole
  }
  // Closed here: the mixer leaves a file open that it could not decode.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
  SDL_RWclose(file);
  if (chunk == nullptr) return nullptr;
  return std::make_unique<MixerStream>(*this, chunk, AcquireChannel());
}

// A free channel; the stream made for it takes it.
int Audio::AcquireChannel() {
  auto free = std::find(streams_.begin(), streams_.end(), nullptr);
  if (free == streams_.end()) {
    streams_.push_back(nullptr);
    Mix_AllocateChannels(static_cast<int>(streams_.size()));
    free = streams_.end() - 1;
  }
  return static_cast<int>(free - streams_.begin());
}

// A stream that outlives the device finds its channel gone with it.
void Audio::ReleaseChannel(int channel) {
  if (static_cast<size_t>(channel) < streams_.size())
    streams_[static_cast<size_t>(channel)] = nullptr;
}

}  // namespace plat
