/*
 * Brings a mixed stereo sound to its final level and form: it measures loudness, applies gain
 * under a peak ceiling, trims one-shot sounds and converts to 16 bits. Master and TrimEffect
 * change the caller's buffer in place, while GatedRmsDb and ToPcm only read it, and no state is
 * kept between calls. Master measures with GatedRmsDb, applies a gain, limits with the curve from
 * LimiterGain and measures again to correct the gain. TrimEffect takes its threshold from the
 * sound's own peak, so it does not depend on the level.
 */
#include "sound/Mastering.h"

#include <algorithm>
#include <cmath>

#include "sound/Units.h"

namespace assetgen::sound {
namespace {

constexpr double kBlockSeconds = 0.010;
constexpr double kGateDb = 20.0;
constexpr double kLimiterAttackSeconds = 0.0015;
constexpr double kLimiterReleaseSeconds = 0.080;
constexpr double kSilenceDb = -66.0;  // relative to the peak, where a one-shot sound ends
constexpr double kFadeInSeconds = 0.0008;
constexpr double kFadeOutSeconds = 0.012;
constexpr double kLongFadeOutSeconds = 0.06;

double Peak(const Stereo& sound) {
  double peak = 0.0;
  for (std::size_t i = 0; i < sound.Frames(); ++i) {
    peak = std::max({peak, static_cast<double>(std::fabs(sound.left[i])),
                     static_cast<double>(std::fabs(sound.right[i]))});
  }
  return peak;
}

// Gain per frame that keeps the sound under `ceiling`: it falls in a short ramp before each
// peak and recovers smoothly after it.
std::vector<float> LimiterGain(const Stereo& sound, double ceiling, bool looped) {
  const std::size_t frames = sound.Frames();
  std::vector<float> wanted(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double level = std::max(std::fabs(sound.left[i]), std::fabs(sound.right[i]));
    wanted[i] = level > ceiling ? static_cast<float>(ceiling / level) : 1.0f;
  }
  // Looped, each pass goes twice round so that the seam sees the other side's peaks.
  const std::size_t laps = looped ? 2 : 1;
  // The slope is set by the time from 1 to 0, so smaller drops take less: a peak that needs a gain
  // of 0.5 starts its ramp 0.75 ms ahead.
  const float attackStep = static_cast<float>(1.0 / (kLimiterAttackSeconds * kSampleRate));
  float gain = 1.0f;
  // Runs backwards in time, so that the gain a peak needs spreads to the frames before it. The
  // test comes before the decrement, which lets the unsigned counter cover frame 0 and then stop.
  for (std::size_t k = laps * frames; k-- > 0;) {
    const std::size_t i = k % frames;
    gain = std::min(wanted[i], gain + attackStep);
    // Stored on the last lap alone: an earlier lap must leave the wanted values as they are and
    // serves to carry the gain across the seam.
    if (k < frames) wanted[i] = gain;
  }
  const float release = static_cast<float>(1.0 / (kLimiterReleaseSeconds * kSampleRate));
  std::vector<float> gains(frames);
  gain = 1.0f;
  for (std::size_t k = 0; k < laps * frames; ++k) {
    const std::size_t i = k % frames;
    // Closes a fixed fraction of the gap to 1 per frame, fast at first and then slower. The
    // minimum keeps the result at or below the ramp, which is what holds the ceiling.
    gain = std::min(wanted[i], gain + (1.0f - gain) * release);
    if (k + frames >= laps * frames) gains[i] = gain;
  }
  return gains;
}

}  // namespace

double GatedRmsDb(const Stereo& sound) {
  const std::size_t block = SecondsToFrames(kBlockSeconds);
  std::vector<double> energies;
  for (std::size_t start = 0; start < sound.Frames(); start += block) {
    const std::size_t end = std::min(sound.Frames(), start + block);
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) {
      sum += sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i];
    }
    // The last block may be shorter, so it is averaged over its own length; the 2 averages the two
    // channels.
    energies.push_back(sum / (2.0 * static_cast<double>(end - start)));
  }
  const double loudest =
      energies.empty() ? 0.0 : *std::max_element(energies.begin(), energies.end());
  // 20 dB down is a tenth in amplitude and a hundredth in energy, hence twice the decibels. The
  // loudest block passes its own gate, so the count is zero only when there are no frames.
  const double gate = loudest * DbToGain(-2.0 * kGateDb);  // energies are squares
  double sum = 0.0;
  std::size_t counted = 0;
  for (double energy : energies) {
    if (energy >= gate) {
      sum += energy;
      ++counted;
    }
  }
  return GainToDb(counted == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(counted)));
}

void Master(Stereo& sound, double targetRmsDb, double ceilingDb, bool looped) {
  // Each round scales this copy afresh, so that gains and limiting do not pile up.
  const Stereo original = sound;
  const double ceiling = DbToGain(ceilingDb);
  double gainDb = targetRmsDb - GatedRmsDb(original);
  // The limiter takes a little loudness from the peaks; a few rounds make up for it.
  for (int round = 0; round < 3; ++round) {
    const float gain = static_cast<float>(DbToGain(gainDb));
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
      sound.left[i] = original.left[i] * gain;
      sound.right[i] = original.right[i] * gain;
    }
    const std::vector<float> limit = LimiterGain(sound, ceiling, looped);
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
      sound.left[i] *= limit[i];
      sound.right[i] *= limit[i];
    }
    // With a target of -16 and a sound at -20, the first gain is 4 dB; if the limited result
    // measures -16.5, the next round uses 4.5 dB.
    gainDb += targetRmsDb - GatedRmsDb(sound);
  }
}

void TrimEffect(Stereo& sound, double longestSeconds) {
  const double threshold = Peak(sound) * DbToGain(kSilenceDb);
  std::size_t end = sound.Frames();
  // Both channels must be below the threshold. In an all-zero sound the threshold is 0 and nothing
  // is below it, so the full length stays.
  while (end > 0 && std::fabs(sound.left[end - 1]) < threshold &&
         std::fabs(sound.right[end - 1]) < threshold) {
    --end;
  }
  std::size_t fadeOut = SecondsToFrames(kFadeOutSeconds);
  // Keeps half a fade's worth of the quiet tail, so that the fade-out takes less from the audible
  // part.
  end = std::min(sound.Frames(), end + fadeOut / 2);
  if (const std::size_t longest = SecondsToFrames(longestSeconds); end > longest) {
    // Cut short while still sounding: a longer fade, so the cut sounds like a natural end.
    end = longest;
    fadeOut = SecondsToFrames(kLongFadeOutSeconds);
  }
  sound.Resize(end);
  auto fade = [&](std::size_t i, double weight) {
    sound.left[i] *= static_cast<float>(weight);
    sound.right[i] *= static_cast<float>(weight);
  };
  const std::size_t fadeIn = std::min(end, SecondsToFrames(kFadeInSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    fade(i, static_cast<double>(i) / static_cast<double>(fadeIn));
  }
  const std::size_t fadeFrames = std::min(end, fadeOut);
  for (std::size_t i = 0; i < fadeFrames; ++i) {
    // Raised cosine from 1 to 0 over the last frames; the very last one is silent.
    const double x = static_cast<double>(i + 1) / static_cast<double>(fadeFrames);
    fade(end - fadeFrames + i, 0.5 + 0.5 * std::cos(std::numbers::pi * x));
  }
}

std::vector<int16_t> ToPcm(const Stereo& sound) {
  std::vector<int16_t> pcm;
  pcm.reserve(sound.Frames() * 2);
  auto convert = [](float x) {
    // Clamping first keeps the product within 16 bits. The scale is the same for both signs, so -1
    // becomes -32767 and -32768 does not occur.
    return static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
  };
  for (std::size_t i = 0; i < sound.Frames(); ++i) {
    pcm.push_back(convert(sound.left[i]));
    pcm.push_back(convert(sound.right[i]));
  }
  return pcm;
}

}  // namespace assetgen::sound
