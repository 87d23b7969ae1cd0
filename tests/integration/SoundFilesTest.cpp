// The sounds the build writes into the game folder: every file the sound bank loads is a
// 16-bit PCM WAV at 44.1 kHz of the right length, clear of clipping, at the loudness of its
// group, and every music piece loops without a click at its seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "audio/SoundFiles.h"

namespace {

struct SoundLimits {
  const char* file;
  double shortestSeconds;
  double longestSeconds;
};

// Clicks under 80 ms, a removed group under 400 ms, the danger warning inside its 0.8 s
// repeat.
// Each effect is the file the game loads into the slot of its role.
constexpr const char* SlotFile(int slot) {
  return quellmar::kSoundFiles[slot] + std::char_traits<char>::length("Sound\\");
}
constexpr SoundLimits kEffects[] = {
    {SlotFile(quellmar::ClickSound), 0.015, 0.080},
    {SlotFile(quellmar::GroupRemovedSound), 0.100, 0.400},
    {SlotFile(quellmar::RowDropSound), 0.050, 0.400},
    {SlotFile(quellmar::WarningSound), 0.150, 0.800},
    {SlotFile(quellmar::LoseSound), 0.500, 4.0},
    {SlotFile(quellmar::WinSound), 0.500, 4.0},
    {SlotFile(quellmar::BombSound), 0.200, 2.0},
    {SlotFile(quellmar::SmashSound), 0.200, 2.0},
    {SlotFile(quellmar::RankSound), 0.500, 4.0},
    {SlotFile(quellmar::SuperBonusSound), 0.300, 3.0},
    {SlotFile(quellmar::BoardClearedSound), 0.500, 4.0},
};

// Loops of 45 to 90 seconds: long enough not to wear on a player, short enough to load whole.
constexpr SoundLimits kMusic[] = {
    {"music1.wav", 45.0, 90.0}, {"music2.wav", 45.0, 90.0}, {"music3.wav", 45.0, 90.0},
    {"music4.wav", 45.0, 90.0}, {"music5.wav", 45.0, 90.0},
};

// Failures name the file rather than dumping the bytes of its limits.
void PrintTo(const SoundLimits& limits, std::ostream* out) { *out << limits.file; }

constexpr double kFullScale = 32768.0;

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

// The format fields and samples of a WAV file, read chunk by chunk.
struct Wav {
  uint32_t format = 0;
  uint32_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint32_t blockAlign = 0;
  uint32_t bitsPerSample = 0;
  uint32_t dataBytes = 0;
  std::vector<std::vector<int16_t>> samples;  // per channel

  size_t Frames() const { return samples.empty() ? 0 : samples[0].size(); }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

std::optional<Wav> ReadWav(const std::string& name) {
  std::ifstream file(std::filesystem::path(QUELLMAR_GAME_DIR) / "Sound" / name, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  auto tagAt = [&bytes](size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::equal(tag, tag + 4, bytes.begin() + at);
  };
  if (!tagAt(0, "RIFF") || !tagAt(8, "WAVE")) return std::nullopt;
  if (LittleEndian(bytes, 4, 4) != bytes.size() - 8) return std::nullopt;
  Wav wav;
  bool haveFormat = false;
  bool haveData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = LittleEndian(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (tagAt(at, "fmt ") && size >= 16) {
      wav.format = LittleEndian(bytes, body, 2);
      wav.channels = LittleEndian(bytes, body + 2, 2);
      wav.sampleRate = LittleEndian(bytes, body + 4, 4);
      wav.byteRate = LittleEndian(bytes, body + 8, 4);
      wav.blockAlign = LittleEndian(bytes, body + 12, 2);
      wav.bitsPerSample = LittleEndian(bytes, body + 14, 2);
      haveFormat = true;
    } else if (tagAt(at, "data") && haveFormat && wav.bitsPerSample == 16 && wav.channels > 0) {
      wav.dataBytes = size;
      wav.samples.assign(wav.channels, {});
      const size_t frames = size / (2 * wav.channels);
      for (std::vector<int16_t>& channel : wav.samples) channel.reserve(frames);
      for (size_t frame = 0; frame < frames; ++frame) {
        for (uint32_t channel = 0; channel < wav.channels; ++channel) {
          const size_t sample = body + 2 * (frame * wav.channels + channel);
          wav.samples[channel].push_back(static_cast<int16_t>(LittleEndian(bytes, sample, 2)));
        }
      }
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return wav;
}

double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9) / kFullScale); }

int Peak(const Wav& wav) {
  int peak = 0;
  for (const std::vector<int16_t>& channel : wav.samples) {
    for (int16_t sample : channel) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  return peak;
}

// RMS over [from, to) frames of all channels.
double Rms(const Wav& wav, size_t from, size_t to) {
  double sum = 0.0;
  for (const std::vector<int16_t>& channel : wav.samples) {
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(channel[i]) * channel[i];
  }
  return std::sqrt(sum / static_cast<double>((to - from) * wav.samples.size()));
}

// Loudness as heard: the RMS of the 10 ms blocks no more than 20 dB below the loudest block,
// so that a long decay does not make an effect count as quieter than it sounds.
double GatedRmsDb(const Wav& wav) {
  const size_t block = wav.sampleRate / 100;
  std::vector<double> energies;
  for (size_t start = 0; start < wav.Frames(); start += block) {
    const double rms = Rms(wav, start, std::min(wav.Frames(), start + block));
    energies.push_back(rms * rms);
  }
  const double gate = *std::max_element(energies.begin(), energies.end()) / 100.0;
  double sum = 0.0;
  size_t counted = 0;
  for (double energy : energies) {
    if (energy >= gate) {
      sum += energy;
      ++counted;
    }
  }
  return Decibels(std::sqrt(sum / static_cast<double>(counted)));
}

std::string FileName(const testing::TestParamInfo<SoundLimits>& info) {
  const std::string name = info.param.file;
  return name.substr(0, name.find('.'));
}

class SoundFileTest : public testing::TestWithParam<SoundLimits> {
 protected:
  void SetUp() override {
    wav_ = ReadWav(GetParam().file);
    ASSERT_TRUE(wav_.has_value()) << GetParam().file << " is missing or not a RIFF WAVE file";
  }
  const Wav& Sound() const { return *wav_; }

 private:
  std::optional<Wav> wav_;
};

TEST_P(SoundFileTest, Is16BitPcmAt44100Hz) {
  const Wav& wav = Sound();
  EXPECT_EQ(wav.format, 1u) << "PCM";
  EXPECT_EQ(wav.bitsPerSample, 16u);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels << " channels";
  EXPECT_EQ(wav.blockAlign, wav.channels * 2);
  EXPECT_EQ(wav.byteRate, wav.sampleRate * wav.blockAlign);
  EXPECT_EQ(wav.dataBytes % wav.blockAlign, 0u) << "a partial frame at the end";
}

TEST_P(SoundFileTest, LastsAsLongAsItsUseAllows) {
  EXPECT_GE(Sound().Seconds(), GetParam().shortestSeconds);
  EXPECT_LE(Sound().Seconds(), GetParam().longestSeconds);
}

TEST_P(SoundFileTest, IsAudibleAndNeverClips) {
  const int peak = Peak(Sound());
  // At least half a decibel of headroom, and far from silent.
  EXPECT_LE(Decibels(peak), -0.5) << "peak " << peak;
  EXPECT_GE(Decibels(peak), -12.0) << "peak " << peak;
}

TEST_P(SoundFileTest, HasNoOffset) {
  for (const std::vector<int16_t>& channel : Sound().samples) {
    double sum = 0.0;
    for (int16_t sample : channel) sum += sample;
    EXPECT_LT(std::fabs(sum / static_cast<double>(channel.size())), 0.002 * kFullScale);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFileTest, testing::ValuesIn(kEffects), FileName);
INSTANTIATE_TEST_SUITE_P(Music, SoundFileTest, testing::ValuesIn(kMusic), FileName);

class EffectFileTest : public SoundFileTest {};

TEST_P(EffectFileTest, StartsAndEndsInSilence) {
  // A sound that starts or stops away from zero clicks every time it is played.
  for (const std::vector<int16_t>& channel : Sound().samples) {
    EXPECT_LE(std::abs(channel.front()), 64) << "first sample";
    EXPECT_LE(std::abs(channel.back()), 64) << "last sample";
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectFileTest, testing::ValuesIn(kEffects), FileName);

class MusicFileTest : public SoundFileTest {};

TEST_P(MusicFileTest, LoopsWithoutAClick) {
  for (const std::vector<int16_t>& channel : Sound().samples) {
    double steps = 0.0;
    for (size_t i = 1; i < channel.size(); ++i) steps += std::abs(channel[i] - channel[i - 1]);
    const double typicalStep = steps / static_cast<double>(channel.size() - 1);
    const int seamStep = std::abs(channel.front() - channel.back());
    EXPECT_LE(seamStep, 3.0 * typicalStep)
        << "the last sample " << channel.back() << " jumps to the first " << channel.front();
  }
}

TEST_P(MusicFileTest, PlaysOnUpToTheSeam) {
  // No fade-out before the seam and no fade-in after it: a looped piece never stops.
  const Wav& wav = Sound();
  const size_t quarter = wav.sampleRate / 4;
  const double whole = Decibels(Rms(wav, 0, wav.Frames()));
  EXPECT_GE(Decibels(Rms(wav, 0, quarter)), whole - 18.0) << "the first quarter second";
  EXPECT_GE(Decibels(Rms(wav, wav.Frames() - quarter, wav.Frames())), whole - 18.0)
      << "the last quarter second";
}

INSTANTIATE_TEST_SUITE_P(Music, MusicFileTest, testing::ValuesIn(kMusic), FileName);

// Effects among themselves and music pieces among themselves sound equally loud, so that one
// volume setting suits the whole group.
// The RMS and peak spread of one group, in dB.
struct Spread {
  double rms;
  double peak;
};

template <size_t N>
Spread LoudnessSpread(const SoundLimits (&group)[N]) {
  double quietestRms = 0.0;
  double loudestRms = -200.0;
  double lowestPeak = 0.0;
  double highestPeak = -200.0;
  for (const SoundLimits& limits : group) {
    const std::optional<Wav> wav = ReadWav(limits.file);
    if (!wav) return {.rms = 1e9, .peak = 1e9};
    const double rms = GatedRmsDb(*wav);
    const double peak = Decibels(Peak(*wav));
    quietestRms = std::min(quietestRms, rms);
    loudestRms = std::max(loudestRms, rms);
    lowestPeak = std::min(lowestPeak, peak);
    highestPeak = std::max(highestPeak, peak);
  }
  return {.rms = loudestRms - quietestRms, .peak = highestPeak - lowestPeak};
}

// Effects among themselves and music pieces among themselves sound equally loud, so that one
// volume setting suits the whole group.
TEST(SoundGroupTest, EffectsShareOneLoudness) {
  const Spread spread = LoudnessSpread(kEffects);
  EXPECT_LE(spread.rms, 3.0);
  EXPECT_LE(spread.peak, 4.0);
}

TEST(SoundGroupTest, MusicPiecesShareOneLoudness) {
  const Spread spread = LoudnessSpread(kMusic);
  EXPECT_LE(spread.rms, 3.0);
  EXPECT_LE(spread.peak, 4.0);
}

}  // namespace
