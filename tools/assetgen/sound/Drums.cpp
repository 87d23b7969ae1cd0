#include "sound/Drums.h"

#include <array>
#include <cmath>

#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/Oscillators.h"
#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// Fills `seconds` of sound from `sample(t)`, t in seconds.
template <typename Sample>
Voice Timed(double seconds, Sample sample) {
  const std::size_t frames = SecondsToFrames(seconds);
  Voice voice(frames);
  for (std::size_t n = 0; n < frames; ++n) {
    voice[n] = static_cast<float>(sample(static_cast<double>(n) / kSampleRate));
  }
  // The very end is brought to zero so that no voice stops on a step.
  const std::size_t fade = std::min<std::size_t>(frames, 64);
  for (std::size_t n = 0; n < fade; ++n) {
    voice[frames - 1 - n] *= static_cast<float>(n) / static_cast<float>(fade);
  }
  return voice;
}

// Exponential decay by 60 dB over `t60` seconds.
double Decay(double t, double t60) { return std::pow(10.0, -3.0 * t / t60); }

// A bank of square waves at unrelated pitches: the metallic shimmer of cymbals.
class Metal {
 public:
  explicit Metal(double scale) {
    static constexpr std::array<double, 6> kHz{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (std::size_t i = 0; i < kHz.size(); ++i) oscillators_[i].SetFrequency(kHz[i] * scale);
  }
  float Next() {
    float sum = 0.0f;
    for (Oscillator& oscillator : oscillators_) sum += oscillator.Square();
    return sum / 6.0f;
  }

 private:
  std::array<Oscillator, 6> oscillators_;
};

// Drums that are mostly noise: shaped by a band and an envelope.
template <typename Level>
Voice NoiseHit(const PlayedNote& note, double seconds, Biquad band, double metal, Level level) {
  Noise noise(note.seed);
  Metal shimmer(4.0);
  Biquad highPass = Biquad::HighPass(3000.0, 0.7);
  // Takes the fizz off the very top, where noise sounds harsh rather than bright.
  Biquad top = Biquad::LowPass(12000.0, 0.7);
  return Timed(seconds, [&](double t) {
    const float source =
        noise.Next() + static_cast<float>(metal) * highPass.Process(shimmer.Next());
    return top.Process(band.Process(source)) * level(t) * note.velocity;
  });
}

}  // namespace

Voice Kick(const PlayedNote& note) {
  Noise noise(note.seed);
  OnePole click(3500.0);
  double phase = 0.0;
  return Timed(0.45, [&](double t) {
    // The pitch falls fast from a knock to a low boom.
    const double hz = 47.0 + 120.0 * std::exp(-t / 0.03);
    phase += hz / kSampleRate;
    const double body = SineOfCycles(phase) * Decay(t, 0.42);
    const double beater = click.Low(noise.Next()) * Decay(t, 0.012) * 0.5;
    const double attack = std::min(1.0, t / 0.0006);
    return std::tanh(1.5 * (body + beater)) * attack * note.velocity;
  });
}

Voice Snare(const PlayedNote& note) {
  Noise noise(note.seed);
  Biquad wires = Biquad::HighPass(1500.0, 0.7);
  Biquad sizzle = Biquad::Peak(6000.0, 1.0, 4.0);
  Oscillator shellLow(185.0);
  Oscillator shellHigh(330.0);
  return Timed(0.32, [&](double t) {
    const double shell = (0.6 * shellLow.Sine() + 0.35 * shellHigh.Sine()) * Decay(t, 0.09);
    const double snares = sizzle.Process(wires.Process(noise.Next())) * Decay(t, 0.26);
    const double attack = std::min(1.0, t / 0.0008);
    return (shell + 0.8 * snares) * attack * note.velocity * 0.5;
  });
}

Voice RimClick(const PlayedNote& note) {
  Noise noise(note.seed);
  Biquad band = Biquad::BandPass(1900.0, 3.0);
  Oscillator ring(1650.0);
  return Timed(0.08, [&](double t) {
    const double attack = std::min(1.0, t / 0.0004);
    return (band.Process(noise.Next()) * 2.1 + 0.75 * ring.Sine()) * Decay(t, 0.045) * attack *
           note.velocity;
  });
}

Voice Clap(const PlayedNote& note) {
  // Several hands a few milliseconds apart, then the room.
  return NoiseHit(note, 0.35, Biquad::BandPass(1300.0, 1.3), 0.0, [](double t) {
    double level = 0.0;
    for (double start : {0.0, 0.009, 0.019}) {
      if (t >= start) level += Decay(t - start, 0.025);
    }
    if (t >= 0.026) level += 0.7 * Decay(t - 0.026, 0.22);
    return 2.4 * level;
  });
}

Voice ClosedHat(const PlayedNote& note) {
  return NoiseHit(note, 0.09, Biquad::HighPass(7500.0, 0.8), 0.6,
                  [](double t) { return 0.85 * Decay(t, 0.055) * std::min(1.0, t / 0.0005); });
}

Voice OpenHat(const PlayedNote& note) {
  return NoiseHit(note, 0.45, Biquad::HighPass(7000.0, 0.8), 0.6,
                  [](double t) { return 0.63 * Decay(t, 0.38) * std::min(1.0, t / 0.0005); });
}

Voice Shaker(const PlayedNote& note) {
  // The beads swell in for a moment before they hit the shell.
  return NoiseHit(note, 0.12, Biquad::BandPass(6500.0, 1.2), 0.0,
                  [](double t) { return 2.6 * std::min(1.0, t / 0.012) * Decay(t, 0.085); });
}

Voice Cymbal(const PlayedNote& note) {
  return NoiseHit(note, 2.2, Biquad::HighPass(4500.0, 0.7), 0.8,
                  [](double t) { return 0.56 * Decay(t, 2.0) * std::min(1.0, t / 0.001); });
}

Voice Tom(const PlayedNote& note) {
  Noise noise(note.seed);
  OnePole skin(1200.0);
  double phase = 0.0;
  return Timed(0.6, [&](double t) {
    const double hz = note.hz * (1.0 + 0.45 * std::exp(-t / 0.05));
    phase += hz / kSampleRate;
    const double attack = std::min(1.0, t / 0.0008);
    const double body = SineOfCycles(phase) * Decay(t, 0.5);
    return (body + skin.Low(noise.Next()) * Decay(t, 0.05) * 0.6) * attack * note.velocity * 0.8;
  });
}

}  // namespace assetgen::sound
