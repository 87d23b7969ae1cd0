#include "sound/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/Oscillators.h"
#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// Cutoffs and vibrato change slowly; updating them every few samples is inaudible and cheap.
constexpr std::size_t kControlPeriod = 32;

// A slow oscillator that is read once per control period, and so runs that much faster.
Oscillator ControlOscillator(double hz, double phase = 0.0) {
  return Oscillator(hz * kControlPeriod, phase);
}

// Runs `sample(frame)` under an envelope until the envelope has died away.
template <typename Sample>
Voice Shaped(Envelope envelope, Sample sample) {
  Voice voice(envelope.MaxFrames());
  float* out = voice.data();
  std::size_t frame = 0;
  for (; frame < voice.size() && !envelope.Finished(); ++frame) {
    const float level = envelope.Next();
    out[frame] = sample(frame, level) * level;
  }
  voice.resize(frame);
  return voice;
}

// A note with a natural decay gets shorter the higher it is, as on a real string or bar.
double PitchScaledDecay(double seconds, double hz, double exponent) {
  return seconds * std::pow(261.6 / hz, exponent);
}

// Vibrato that fades in after the onset, as a player adds it to a held note; read once per
// control period.
double VibratoFactor(std::size_t frame, Oscillator& lfo, double delaySeconds, double depth) {
  const double t = static_cast<double>(frame) / kSampleRate;
  const double amount = std::clamp((t - delaySeconds) / 0.3, 0.0, 1.0) * depth;
  return 1.0 + amount * lfo.Sine();
}

struct StringTone {
  double brightness;    // 0 dull to 1 bright
  double decay;         // ring time at middle C
  double pickPosition;  // from the bridge, as a fraction of the string
  double release;       // damping time after the key is released
  double bodyHz;        // a resonance of the instrument's body
};

// Karplus-Strong: a burst of coloured noise circulating in a delay line one period long,
// losing its highs a little on every round trip.
Voice PluckedString(const PlayedNote& note, const StringTone& tone) {
  const double period = kSampleRate / note.hz;
  const double decay = PitchScaledDecay(tone.decay, note.hz, 0.4);
  const std::size_t gate = SecondsToFrames(std::min(note.seconds, decay));
  const std::size_t frames = gate + SecondsToFrames(tone.release);
  const double ringGain = std::pow(10.0, -3.0 / (note.hz * decay));
  const double releaseGain = std::pow(10.0, -3.0 / (note.hz * tone.release));

  const std::size_t burstLength = static_cast<std::size_t>(std::ceil(period));
  std::vector<float> burst(burstLength);
  Noise noise(note.seed);
  OnePole colour(note.hz * (1.5 + 12.0 * tone.brightness * note.velocity) + 400.0);
  for (float& sample : burst) sample = colour.Low(noise.Next());
  // Plucking away from the bridge cancels the harmonics with a node at that point.
  const std::size_t pick =
      std::max<std::size_t>(1, static_cast<std::size_t>(period * tone.pickPosition));
  for (std::size_t i = burstLength; i-- > pick;) burst[i] -= burst[i - pick];
  double mean = 0.0;
  double peak = 1e-6;
  for (float sample : burst) mean += sample;
  mean /= static_cast<double>(burstLength);
  for (float& sample : burst) {
    sample -= static_cast<float>(mean);
    peak = std::max(peak, static_cast<double>(std::fabs(sample)));
  }

  Voice line(frames, 0.0f);
  const double delay = period - 0.5;  // the averaging adds the missing half sample
  auto at = [&line](double position) {
    const std::size_t index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    return line[index] * (1.0 - fraction) + line[index + 1] * fraction;
  };
  for (std::size_t n = 0; n < frames; ++n) {
    const double read = static_cast<double>(n) - delay;
    double feedback = 0.0;
    if (read >= 1.0) {
      const double gain = n < gate ? ringGain : releaseGain;
      feedback = gain * 0.5 * (at(read) + at(read - 1.0));
    }
    const double excitation = n < burstLength ? burst[n] / peak : 0.0;
    line[n] = static_cast<float>(excitation + feedback);
  }

  Biquad body = Biquad::Peak(tone.bodyHz, 1.2, 4.0);
  OnePole soften(5500.0 + 6000.0 * tone.brightness);
  const float level = static_cast<float>(0.35 + 0.45 * note.velocity);
  for (float& sample : line) sample = soften.Low(body.Process(sample)) * level;
  return line;
}

// A partial of a struck bar: its frequency ratio, level and ring time at middle C.
struct Partial {
  double ratio;
  double level;
  double decay;
};

template <std::size_t N>
Voice StruckBar(const PlayedNote& note, const std::array<Partial, N>& partials, double mallet) {
  const double longest = PitchScaledDecay(partials[0].decay, note.hz, 0.5);
  const std::size_t frames = SecondsToFrames(longest * 1.25);
  Voice voice(frames, 0.0f);
  for (const Partial& partial : partials) {
    const double hz = note.hz * partial.ratio;
    if (hz > kSampleRate * 0.45) continue;
    // The upper partials are what a harder stroke brings out.
    const double level = partial.level * (partial.ratio == 1.0 ? 1.0 : note.velocity);
    const double factor = DecayFactor(PitchScaledDecay(partial.decay, note.hz, 0.5));
    Oscillator oscillator(hz);
    double amplitude = level;
    for (std::size_t n = 0; n < frames; ++n) {
      voice[n] += static_cast<float>(oscillator.Sine() * amplitude);
      amplitude *= factor;
    }
  }
  // The mallet's knock: a few milliseconds of soft noise.
  Noise noise(note.seed);
  OnePole knock(note.hz * 3.0 + 800.0);
  const std::size_t knockFrames = std::min(frames, SecondsToFrames(0.006));
  for (std::size_t n = 0; n < knockFrames; ++n) {
    const double fade = 1.0 - static_cast<double>(n) / static_cast<double>(knockFrames);
    voice[n] += static_cast<float>(knock.Low(noise.Next()) * mallet * fade * note.velocity);
  }
  // A short attack keeps the onset round, and a fade closes the tail.
  const std::size_t attack = std::min(frames, SecondsToFrames(0.0015));
  for (std::size_t n = 0; n < attack; ++n) {
    voice[n] *= static_cast<float>(n) / static_cast<float>(attack);
  }
  const std::size_t fade = std::min(frames, SecondsToFrames(0.05));
  for (std::size_t n = 0; n < fade; ++n) {
    voice[frames - 1 - n] *= static_cast<float>(n) / static_cast<float>(fade);
  }
  const float gain = static_cast<float>(0.3 + 0.5 * note.velocity);
  for (float& sample : voice) sample *= gain;
  return voice;
}

}  // namespace

Voice FrequencyModulated(const PlayedNote& note, const FmTone& tone) {
  const double decay = PitchScaledDecay(tone.decay, note.hz, 0.5);
  Envelope envelope({.attack = 0.002, .decay = decay, .sustain = 0.0, .release = tone.release},
                    note.seconds);
  Oscillator carrier(note.hz);
  Oscillator modulator(note.hz * tone.ratio);
  const double indexFactor = DecayFactor(tone.indexDecay);
  double index = tone.index * (0.35 + 0.65 * note.velocity);
  const double gain = 0.35 + 0.45 * note.velocity;
  return Shaped(envelope, [&](std::size_t, float) {
    const double phase = index * modulator.Sine() / kTwoPi;
    index *= indexFactor;
    return static_cast<float>(carrier.SineWithPhase(phase) * gain);
  });
}

Voice Harp(const PlayedNote& note) {
  return PluckedString(
      note,
      {.brightness = 0.45, .decay = 3.0, .pickPosition = 0.28, .release = 0.9, .bodyHz = 300.0});
}

Voice NylonGuitar(const PlayedNote& note) {
  return PluckedString(
      note,
      {.brightness = 0.35, .decay = 2.4, .pickPosition = 0.17, .release = 0.25, .bodyHz = 200.0});
}

Voice Pizzicato(const PlayedNote& note) {
  return PluckedString(
      note,
      {.brightness = 0.4, .decay = 0.45, .pickPosition = 0.22, .release = 0.08, .bodyHz = 420.0});
}

Voice ElectricPiano(const PlayedNote& note) {
  // The body: a 1:1 pair that starts bright and mellows.
  Voice voice = FrequencyModulated(
      note, {.ratio = 1.0, .index = 1.8, .indexDecay = 1.4, .decay = 3.5, .release = 0.3});
  // The tine: a quick metallic ping from a modulator fourteen times the pitch.
  Voice tine = FrequencyModulated(
      note, {.ratio = 14.0, .index = 1.0, .indexDecay = 0.2, .decay = 0.35, .release = 0.1});
  const float tineLevel = static_cast<float>(0.18 * note.velocity);
  for (std::size_t n = 0; n < std::min(voice.size(), tine.size()); ++n) {
    voice[n] += tine[n] * tineLevel;
  }
  return voice;
}

Voice Celesta(const PlayedNote& note) {
  return FrequencyModulated(
      note, {.ratio = 4.0, .index = 1.3, .indexDecay = 0.5, .decay = 1.8, .release = 0.6});
}

Voice Bell(const PlayedNote& note) {
  // A non-integer ratio gives the inharmonic partials of a bell.
  return FrequencyModulated(
      note, {.ratio = 3.5, .index = 2.2, .indexDecay = 1.2, .decay = 3.0, .release = 1.5});
}

Voice Marimba(const PlayedNote& note) {
  static constexpr std::array<Partial, 3> kPartials{
      {{1.0, 1.0, 1.1}, {3.93, 0.3, 0.25}, {9.2, 0.08, 0.07}}};
  return StruckBar(note, kPartials, 0.25);
}

Voice Glockenspiel(const PlayedNote& note) {
  static constexpr std::array<Partial, 4> kPartials{
      {{1.0, 1.0, 2.6}, {2.76, 0.4, 1.0}, {5.40, 0.18, 0.45}, {8.93, 0.08, 0.2}}};
  return StruckBar(note, kPartials, 0.15);
}

Voice SoftPad(const PlayedNote& note) {
  Envelope envelope({.attack = 0.5, .decay = 2.5, .sustain = 0.75, .release = 1.4}, note.seconds);
  Noise noise(note.seed);
  // Two saws a few cents apart beat slowly against each other; a triangle fills the middle.
  const double spread = std::pow(2.0, 6.0 / 1200.0);
  Oscillator low(note.hz / spread, noise.Unit());
  Oscillator high(note.hz * spread, noise.Unit());
  Oscillator middle(note.hz, noise.Unit());
  Oscillator drift = ControlOscillator(0.2 + 0.15 * noise.Unit(), noise.Unit());
  const double cutoff = std::min(note.hz * 2.0 + 500.0 + 900.0 * note.velocity, 5000.0);
  StateVariable filter(cutoff, 0.1);
  return Shaped(envelope, [&](std::size_t frame, float level) {
    if (frame % kControlPeriod == 0) {
      const double wobble = drift.Sine();
      low.SetFrequency(note.hz / spread * (1.0 + 0.0008 * wobble));
      high.SetFrequency(note.hz * spread * (1.0 - 0.0008 * wobble));
      // The tone opens a little as the note swells.
      filter.Set(cutoff * (0.55 + 0.45 * level) * (1.0 + 0.08 * wobble), 0.1);
    }
    return filter.Process(0.32f * (low.Saw() + high.Saw()) + 0.3f * middle.Triangle()) * 0.7f;
  });
}

Voice Flute(const PlayedNote& note) {
  Envelope envelope({.attack = 0.06, .decay = 1.5, .sustain = 0.8, .release = 0.15}, note.seconds);
  Noise noise(note.seed);
  Oscillator lfo = ControlOscillator(5.0 + 0.4 * noise.Unit());
  Biquad breathBand = Biquad::BandPass(note.hz * 2.0, 1.5);
  double phase = 0.0;
  double factor = 1.0;
  return Shaped(envelope, [&](std::size_t frame, float level) {
    if (frame % kControlPeriod == 0) factor = VibratoFactor(frame, lfo, 0.2, 0.004);
    phase += note.hz * factor / kSampleRate;
    phase -= std::floor(phase);
    const double tone =
        SineOfCycles(phase) + 0.22 * SineOfCycles(2.0 * phase) + 0.07 * SineOfCycles(3.0 * phase);
    // More breath at the start of the note, as when the air first hits the edge.
    const double breath = breathBand.Process(noise.Next()) * (0.25 + 0.5 * (1.0 - level));
    return static_cast<float>((tone + breath) * (0.35 + 0.3 * note.velocity));
  });
}

Voice SynthLead(const PlayedNote& note) {
  Envelope envelope({.attack = 0.006, .decay = 0.6, .sustain = 0.7, .release = 0.12}, note.seconds);
  Noise noise(note.seed);
  // The two waves a few cents either side of the pitch, for a little width.
  constexpr double kDetune = 1.0015;
  Oscillator saw(note.hz / kDetune, noise.Unit());
  Oscillator square(note.hz * kDetune, noise.Unit());
  Oscillator lfo = ControlOscillator(5.5);
  const double cutoff = std::min(note.hz * 5.0 + 1200.0 * note.velocity, 6000.0);
  StateVariable filter(cutoff, 0.2);
  return Shaped(envelope, [&](std::size_t frame, float level) {
    if (frame % kControlPeriod == 0) {
      const double vibrato = VibratoFactor(frame, lfo, 0.25, 0.005);
      saw.SetFrequency(note.hz / kDetune * vibrato);
      square.SetFrequency(note.hz * kDetune * vibrato);
      filter.Set(cutoff * (0.6 + 0.4 * level), 0.2);
    }
    return filter.Process(0.5f * saw.Saw() + 0.35f * square.Square(0.3)) * 0.8f;
  });
}

Voice Brass(const PlayedNote& note) {
  Envelope envelope({.attack = 0.03, .decay = 1.0, .sustain = 0.85, .release = 0.18}, note.seconds);
  // The filter opens fast and then settles, the "blat" of a brass attack.
  Envelope brightness({.attack = 0.05, .decay = 0.5, .sustain = 0.5, .release = 0.2}, note.seconds);
  Noise noise(note.seed);
  const double spread = std::pow(2.0, 5.0 / 1200.0);
  Oscillator low(note.hz / spread, noise.Unit());
  Oscillator high(note.hz * spread, noise.Unit());
  Oscillator lfo = ControlOscillator(5.5);
  StateVariable filter(note.hz * 2.0, 0.15);
  return Shaped(envelope, [&](std::size_t frame, float) {
    const float open = brightness.Next();
    if (frame % kControlPeriod == 0) {
      const double vibrato = VibratoFactor(frame, lfo, 0.3, 0.003);
      low.SetFrequency(note.hz / spread * vibrato);
      high.SetFrequency(note.hz * spread * vibrato);
      filter.Set(std::min(note.hz * (1.2 + 6.0 * open * note.velocity), 9000.0), 0.15);
    }
    return filter.Process(0.5f * (low.Saw() + high.Saw())) * 0.8f;
  });
}

Voice RoundBass(const PlayedNote& note) {
  Envelope envelope({.attack = 0.004, .decay = 1.6, .sustain = 0.5, .release = 0.07}, note.seconds);
  Oscillator sine(note.hz);
  Oscillator saw(note.hz);
  StateVariable filter(note.hz * 6.0, 0.15);
  const double pluck = DecayFactor(0.35);
  double bright = 1.0;
  return Shaped(envelope, [&](std::size_t frame, float) {
    if (frame % kControlPeriod == 0) {
      filter.Set(note.hz * (1.6 + 5.0 * bright * note.velocity) + 80.0, 0.15);
    }
    bright *= pluck;
    const double x = 0.75 * sine.Sine() + 0.5 * filter.Process(saw.Saw());
    // A little saturation, like an amplifier pushed gently.
    return static_cast<float>(std::tanh(1.4 * x) * (0.55 + 0.35 * note.velocity));
  });
}

Voice SynthBass(const PlayedNote& note) {
  Envelope envelope({.attack = 0.002, .decay = 0.8, .sustain = 0.85, .release = 0.05},
                    note.seconds);
  constexpr double kDetune = 1.002;
  Oscillator saw(note.hz / kDetune);
  Oscillator square(note.hz * kDetune);
  StateVariable filter(2400.0, 0.35);
  const double sweep = DecayFactor(0.3);
  double bright = 1.0;
  return Shaped(envelope, [&](std::size_t frame, float) {
    if (frame % kControlPeriod == 0) {
      filter.Set(260.0 + note.hz + 2200.0 * bright * note.velocity, 0.35);
    }
    bright *= sweep;
    const float low = filter.Process(0.7f * saw.Saw() + 0.4f * square.Square());
    return static_cast<float>(std::tanh(1.8 * low) * (0.5 + 0.3 * note.velocity));
  });
}

}  // namespace assetgen::sound
