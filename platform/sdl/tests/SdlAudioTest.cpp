// The sound streams of the SDL platform, heard through SDL's "disk" audio driver, which
// writes the mixed output to a file in real time, in the format the device was opened
// with: 16-bit stereo at 44.1 kHz. Each test plays short sines made here and reads back
// what the player would have heard, once with each sound opened as the game opens it
// (short ones held whole, long ones such as the music read from their files as they play)
// and once with every sound read as it plays.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/Audio.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/TempFolder.h"

namespace quellmar {
namespace {

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;  // two 16-bit channels
constexpr double kFullScale = 32767.0;

struct Tone {
  double hz;
  double amplitude;  // of full scale
  double seconds;
};

// A mono WAV of the tones one after another, in 16-bit signed or 8-bit unsigned samples.
void WriteWav(const std::string& path, const std::vector<Tone>& tones, int bits = 16) {
  std::vector<char> samples;
  for (const Tone& tone : tones) {
    const int count = static_cast<int>(tone.seconds * kRate);
    for (int i = 0; i < count; ++i) {
      const double phase = 2.0 * std::numbers::pi * tone.hz * i / kRate;
      const double value = tone.amplitude * std::sin(phase);
      if (bits == 8) {
        samples.push_back(static_cast<char>(128 + std::lround(value * 127.0)));
      } else {
        const auto sample = static_cast<int16_t>(std::lround(value * kFullScale));
        samples.insert(samples.end(), reinterpret_cast<const char*>(&sample),
                       reinterpret_cast<const char*>(&sample) + 2);
      }
    }
  }
  auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(samples.size());
  const auto frameBytes = static_cast<uint16_t>(bits / 8);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  u32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, kRate);
  u32(out, kRate * frameBytes);
  u16(out, frameBytes);
  u16(out, static_cast<uint16_t>(bits));
  out.write("data", 4);
  u32(out, bytes);
  out.write(samples.data(), bytes);
}

class SdlAudioTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    folder = MakeTempGameFolder();
    output = folder + "/heard.raw";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    platform = plat::SdlPlatform::Create(folder);
    ASSERT_NE(platform, nullptr);
    ASSERT_TRUE(platform->OpenAudioDevice()) << SDL_GetError();
    if (GetParam()) platform->StreamSoundsFrom(0);
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  std::unique_ptr<plat::AudioStream> Open(const char* name, const std::vector<Tone>& tones) {
    WriteWav(folder + "/" + name, tones);
    return platform->OpenSound(name);
  }

  // How far the output has come: everything before the mark was mixed before this moment.
  long Mark() const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(output, error);
    return error ? 0 : static_cast<long>(bytes / kFrameBytes);
  }

  // Waits until the output has come to the mark: what the test has to hear has then been
  // mixed, however slowly a loaded machine runs the mixer.
  long WaitForOutput(long frames) const {
    while (Mark() < frames) SDL_Delay(5);
    return Mark();
  }

  // Looks at the messages, as the game does every pass, until the device rests; false if it
  // has not after ten times the quiet it waits for, by the output's own clock.
  bool LookUntilResting() {
    const long until = Mark() + 10 * static_cast<long>(plat::Audio::kQuietMs) * kRate / 1000;
    plat::Message m;
    while (!platform->AudioResting()) {
      if (Mark() > until) return false;
      platform->PeekMessage(m);
      SDL_Delay(5);
    }
    return true;
  }

  // Closes the device, which writes out the rest, and reads the left channel.
  void Finish() {
    streams.clear();
    platform.reset();
    std::ifstream in(output, std::ios::binary);
    int16_t frame[2] = {};
    while (in.read(reinterpret_cast<char*>(frame), kFrameBytes)) heard.push_back(frame[0]);
  }

  // The loudest sample of frames [from, to), as a fraction of full scale.
  double Peak(long from, long to) const {
    EXPECT_LT(from, to) << "the output is shorter than the test waited";
    int peak = 0;
    for (long i = std::max(from, 0L); i < std::min(to, static_cast<long>(heard.size())); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(heard[static_cast<size_t>(i)])));
    }
    return peak / kFullScale;
  }

  // Frames that may still have been mixed before a mark was taken: the buffer in flight
  // and what the driver's file buffer held back.
  static constexpr long kSlack = 4 * 1024;

  std::string folder;
  std::string output;
  std::unique_ptr<plat::SdlPlatform> platform;
  std::vector<std::unique_ptr<plat::AudioStream>> streams;
  std::vector<int16_t> heard;
};

TEST_P(SdlAudioTest, APlayedSoundIsHeardUntilItIsStopped) {
  auto sound = Open("loop.wav", {{440, 0.5, 0.5}});
  ASSERT_NE(sound, nullptr);
  WaitForOutput(Mark() + 150 * kRate / 1000);
  const long play = Mark();
  sound->Play();
  sound->SetRepeat(true);
  WaitForOutput(Mark() + 400 * kRate / 1000);
  const long stop = Mark();
  sound->Stop();
  WaitForOutput(Mark() + 300 * kRate / 1000);
  const long end = Mark();
  streams.push_back(std::move(sound));
  Finish();
  EXPECT_EQ(Peak(0, play), 0.0);
  EXPECT_NEAR(Peak(play + kSlack, stop), 0.5, 0.02);
  EXPECT_EQ(Peak(stop + kSlack, end), 0.0);
}

// 8-bit samples are unsigned, centred on 128.
TEST_P(SdlAudioTest, AnEightBitSoundIsHeardAtItsLoudness) {
  WriteWav(folder + "/eight.wav", {{440, 0.5, 0.5}}, 8);
  auto sound = platform->OpenSound("eight.wav");
  ASSERT_NE(sound, nullptr);
  const long play = Mark();
  sound->Play();
  WaitForOutput(play + kSlack + 300 * kRate / 1000);
  const long end = Mark();
  streams.push_back(std::move(sound));
  Finish();
  EXPECT_NEAR(Peak(play + kSlack, end), 0.5, 0.03);
}

TEST_P(SdlAudioTest, ASoundThatDoesNotRepeatEndsAfterOnePass) {
  auto sound = Open("pop.wav", {{440, 0.5, 0.1}});
  ASSERT_NE(sound, nullptr);
  sound->Play();
  sound->SetRepeat(false);
  WaitForOutput(Mark() + 500 * kRate / 1000);
  streams.push_back(std::move(sound));
  Finish();
  const double threshold = 0.01 * kFullScale;
  auto loud = [&](int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
  const auto first = std::find_if(heard.begin(), heard.end(), loud);
  const auto last = std::find_if(heard.rbegin(), heard.rend(), loud).base();
  ASSERT_NE(first, heard.end());
  EXPECT_NEAR(static_cast<double>(last - first), 0.1 * kRate, 50.0);
}

// The game starts its music with Play and then SetRepeat(true): the repeat set on the
// playing stream carries it past its end; switched off, it ends after the current pass.
TEST_P(SdlAudioTest, RepeatChangesAPlayingStream) {
  auto sound = Open("music.wav", {{330, 0.5, 0.2}});
  ASSERT_NE(sound, nullptr);
  const long pass = static_cast<long>(0.2 * kRate);
  const long play = Mark();
  sound->Play();
  sound->SetRepeat(true);
  const long stillLooping = WaitForOutput(play + kSlack + 3 * pass);
  sound->SetRepeat(false);
  const long end = WaitForOutput(stillLooping + kSlack + 3 * pass);
  streams.push_back(std::move(sound));
  Finish();
  EXPECT_NEAR(Peak(stillLooping - pass, stillLooping), 0.5, 0.02);
  EXPECT_EQ(Peak(stillLooping + kSlack + pass, end), 0.0);
}

// A loud start followed by a soft tail shows where each play begins; a second copy on top
// of the first would sum the two tones above the loud level.
TEST_P(SdlAudioTest, PlayingAgainRestartsWithoutOverlap) {
  auto sound = Open("sharik.wav", {{440, 0.7, 0.1}, {660, 0.2, 0.5}});
  ASSERT_NE(sound, nullptr);
  sound->Play();
  WaitForOutput(Mark() + 300 * kRate / 1000);
  const long again = Mark();
  sound->Play();
  WaitForOutput(Mark() + 300 * kRate / 1000);
  streams.push_back(std::move(sound));
  Finish();
  const long loudPart = static_cast<long>(0.1 * kRate);
  // Just before the second play only the soft tail sounds.
  EXPECT_NEAR(Peak(again - 2048, again), 0.2, 0.02);
  // Soon after it the loud start is back, and nothing ever sums above it.
  EXPECT_NEAR(Peak(again, again + kSlack + loudPart), 0.7, 0.02);
  EXPECT_LT(Peak(0, static_cast<long>(heard.size())), 0.72);
}

TEST_P(SdlAudioTest, VolumeScalesAPlayingStreamAtOnce) {
  auto sound = Open("music1.wav", {{440, 0.8, 1.0}});
  ASSERT_NE(sound, nullptr);
  sound->Play();
  sound->SetRepeat(true);
  const float volumes[] = {1.0f, 0.5f, 0.25f, 0.858f};
  std::vector<long> marks;
  for (float volume : volumes) {
    sound->SetVolume(volume);
    marks.push_back(Mark());
    WaitForOutput(Mark() + 300 * kRate / 1000);
  }
  marks.push_back(Mark());
  streams.push_back(std::move(sound));
  Finish();
  for (size_t i = 0; i < std::size(volumes); ++i) {
    EXPECT_NEAR(Peak(marks[i] + kSlack, marks[i + 1]), 0.8 * volumes[i], 0.02)
        << "volume " << volumes[i];
  }
}

TEST_P(SdlAudioTest, VolumeZeroSilencesALoopingStreamThatKeepsPlaying) {
  auto sound = Open("music2.wav", {{220, 0.5, 0.3}});
  ASSERT_NE(sound, nullptr);
  sound->Play();
  sound->SetRepeat(true);
  WaitForOutput(Mark() + 100 * kRate / 1000);
  const long mute = Mark();
  sound->SetVolume(0.0f);
  WaitForOutput(Mark() + 400 * kRate / 1000);
  const long unmute = Mark();
  sound->SetVolume(1.0f);
  WaitForOutput(Mark() + 300 * kRate / 1000);
  const long end = Mark();
  streams.push_back(std::move(sound));
  Finish();
  EXPECT_EQ(Peak(mute + kSlack, unmute), 0.0);
  EXPECT_NEAR(Peak(unmute + kSlack, end), 0.5, 0.02);
}

// Each stream has a channel of its own: two sound together, stopping one leaves the
// other, and a fifteenth (a level's music opened while the old piece is still held) plays
// too.
TEST_P(SdlAudioTest, EveryStreamSoundsOnItsOwnChannel) {
  for (int i = 0; i < 15; ++i) {
    const std::string name = std::string("s").append(std::to_string(i)).append(".wav");
    streams.push_back(Open(name.c_str(), {{i == 0 ? 440.0 : 550.0, 0.3, 0.5}}));
    ASSERT_NE(streams.back(), nullptr);
  }
  plat::AudioStream& first = *streams.front();
  plat::AudioStream& last = *streams.back();
  first.Play();
  first.SetRepeat(true);
  WaitForOutput(Mark() + 250 * kRate / 1000);
  const long both = Mark();
  last.Play();
  last.SetRepeat(true);
  WaitForOutput(Mark() + 300 * kRate / 1000);
  const long firstStopped = Mark();
  first.Stop();
  WaitForOutput(Mark() + 300 * kRate / 1000);
  const long end = Mark();
  Finish();
  EXPECT_NEAR(Peak(kSlack, both), 0.3, 0.02);
  EXPECT_GT(Peak(both + kSlack, firstStopped), 0.5);
  EXPECT_NEAR(Peak(firstStopped + kSlack, end), 0.3, 0.02);
}

TEST_P(SdlAudioTest, AFileThatCannotBeReadGivesNoStream) {
  EXPECT_EQ(platform->OpenSound("Sound\\missing.wav"), nullptr);
  std::ofstream(folder + "/broken.wav") << "not a sound";
  EXPECT_EQ(platform->OpenSound("broken.wav"), nullptr);
}

// The game's own music, as long as it is, comes out sample for sample as the file holds it.
TEST_P(SdlAudioTest, TheGameMusicIsHeardSampleForSample) {
  const std::string source = std::string(QUELLMAR_GAME_DIR) + "/Sound/music1.wav";
  std::filesystem::copy_file(source, folder + "/music1.wav");
  std::vector<int16_t> file;  // the left channel
  {
    std::ifstream in(source, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto data = std::search(bytes.begin(), bytes.end(), "data", "data" + 4);
    ASSERT_NE(data, bytes.end());
    for (auto at = data + 8; at + 4 <= bytes.end() && file.size() < 4u * kRate; at += 4) {
      int16_t left;
      std::memcpy(&left, &*at, 2);
      file.push_back(left);
    }
  }
  auto sound = platform->OpenSound("music1.wav");
  ASSERT_NE(sound, nullptr);
  const long play = Mark();
  sound->Play();
  WaitForOutput(play + kSlack + 2 * kRate);
  streams.push_back(std::move(sound));
  Finish();
  const auto heardStart =
      std::find_if(heard.begin() + play, heard.end(), [](int16_t v) { return v != 0; });
  const auto fileStart = std::find_if(file.begin(), file.end(), [](int16_t v) { return v != 0; });
  ASSERT_NE(heardStart, heard.end());
  ASSERT_NE(fileStart, file.end());
  const long compared = kRate;
  ASSERT_GE(heard.end() - heardStart, compared);
  ASSERT_GE(file.end() - fileStart, compared);
  EXPECT_TRUE(std::equal(fileStart, fileStart + compared, heardStart))
      << "the first second of the music differs from the file";
}

// Where nothing is heard for a while (nothing played yet, a sound that ended, the music
// stopped as on the pause or turned down to nothing) the device rests, closed, as the game
// looks at its messages; the next sound to be heard opens it again and is heard. A sound
// that is heard keeps it open.
TEST_P(SdlAudioTest, WhereNothingIsHeardTheDeviceRestsUntilASoundIsHeardAgain) {
  using Step = std::function<void(plat::AudioStream&)>;
  struct Case {
    const char* name;
    Step quieten;
    Step wake;
    double loudness = 0.5;  // of the tone as heard
    std::vector<Tone> tones = {{440, 0.5, 0.1}};
  } cases[] = {
      {"nothing played", [](plat::AudioStream&) {}, [](plat::AudioStream& s) { s.Play(); }},
      {"a sound at half volume not played yet", [](plat::AudioStream& s) { s.SetVolume(0.5f); },
       [](plat::AudioStream& s) { s.Play(); }, 0.25},
      {"a sound that ended",
       [&](plat::AudioStream& s) {
         s.Play();
         WaitForOutput(Mark() + 200 * kRate / 1000);
       },
       [](plat::AudioStream& s) { s.Play(); }},
      {"the music stopped",
       [](plat::AudioStream& s) {
         s.Play();
         s.SetRepeat(true);
         s.Stop();
       },
       [](plat::AudioStream& s) {
         s.Play();
         s.SetRepeat(true);
       }},
      // Past its quiet opening: music read as it plays goes on where it was, a sound held
      // whole starts again.
      {"the music turned down to nothing",
       [&](plat::AudioStream& s) {
         s.Play();
         s.SetRepeat(true);
         WaitForOutput(Mark() + 700 * kRate / 1000);
         s.SetVolume(0.0f);
       },
       [](plat::AudioStream& s) { s.SetVolume(1.0f); },
       GetParam() ? 0.5 : 0.2,
       {{440, 0.2, 0.5}, {440, 0.5, 2.0}}},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!std::exchange(first, false)) {
      TearDown();
      heard.clear();
      SetUp();
    }
    auto sound = Open("tone.wav", c.tones);
    ASSERT_NE(sound, nullptr);
    c.quieten(*sound);
    ASSERT_TRUE(LookUntilResting()) << "the device never rested";
    c.wake(*sound);
    ASSERT_FALSE(platform->AudioResting()) << "still resting: no output would come";
    WaitForOutput(Mark() + 60 * kRate / 1000);
    const long end = Mark();
    streams.push_back(std::move(sound));
    Finish();
    EXPECT_NEAR(Peak(0, end), c.loudness, 0.02) << "heard after the device opened again";
  }
}

TEST_P(SdlAudioTest, ASoundThatIsHeardKeepsTheDeviceOpen) {
  auto sound = Open("music1.wav", {{440, 0.5, 0.3}});
  ASSERT_NE(sound, nullptr);
  sound->Play();
  sound->SetRepeat(true);
  // Twice as long as the quiet that lets the device rest, by the output's own clock.
  const long until = Mark() + 2 * static_cast<long>(plat::Audio::kQuietMs) * kRate / 1000;
  plat::Message m;
  while (Mark() < until) {
    platform->PeekMessage(m);
    EXPECT_FALSE(platform->AudioResting());
    SDL_Delay(5);
  }
  streams.push_back(std::move(sound));
}

// The mixer thread wakes once for every buffer it mixes, and a sound started waits for the
// next buffer: a buffer of at least 1/25 s keeps the wake-ups while music plays at 25 a
// second or fewer, and one of at most 50 ms keeps an effect from lagging the click that
// made it. The mixer's own report of each pass tells the size the device was opened with.
TEST_P(SdlAudioTest, EachMixedBufferLastsFrom40To50Ms) {
  static std::atomic<int> smallest{0}, largest{0};
  smallest = std::numeric_limits<int>::max();
  largest = 0;
  Mix_SetPostMix(
      [](void*, Uint8*, int bytes) {
        smallest = std::min(smallest.load(), bytes / kFrameBytes);
        largest = std::max(largest.load(), bytes / kFrameBytes);
      },
      nullptr);
  auto sound = Open("tone.wav", {{440, 0.5, 0.3}});
  ASSERT_NE(sound, nullptr);
  sound->Play();
  sound->SetRepeat(true);
  WaitForOutput(Mark() + 300 * kRate / 1000);
  Mix_SetPostMix(nullptr, nullptr);
  streams.push_back(std::move(sound));
  ASSERT_GT(largest.load(), 0) << "nothing was mixed";
  EXPECT_GE(smallest.load(), kRate / 25) << "more than 25 wake-ups a second";
  EXPECT_LE(largest.load(), kRate * 50 / 1000) << "an effect may wait more than 50 ms";
}

INSTANTIATE_TEST_SUITE_P(OpenedBothWays, SdlAudioTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "AllReadAsTheyPlay" : "AsTheGameOpensThem";
                         });

TEST(SdlAudioDeviceTest, NoDeviceMakesOpeningFailAndGivesNoStreams) {
  const std::string folder = MakeTempGameFolder();
  WriteWav(folder + "/clik.wav", {{440, 0.5, 0.05}});
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto platform = plat::SdlPlatform::Create(folder);
  ASSERT_NE(platform, nullptr);
  EXPECT_FALSE(platform->OpenAudioDevice());
  EXPECT_EQ(platform->OpenSound("clik.wav"), nullptr);
  platform.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quellmar
