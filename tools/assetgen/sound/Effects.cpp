#include "sound/Effects.h"

#include <cmath>
#include <tuple>

#include "sound/Drums.h"
#include "sound/Filters.h"
#include "sound/Instruments.h"
#include "sound/Noise.h"
#include "sound/Oscillators.h"
#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// A sine gliding exponentially from one pitch to another, with a quick rise and an
// exponential fall: the blips, bloops and thumps of a game.
Voice Glide(double fromHz, double toHz, double glideSeconds, double ringSeconds, double attack) {
  const std::size_t frames = SecondsToFrames(ringSeconds * 1.2);
  Voice voice(frames);
  const double fall = DecayFactor(ringSeconds);
  double level = 1.0;
  double phase = 0.0;
  for (std::size_t n = 0; n < frames; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / glideSeconds));
    phase += hz / kSampleRate;
    voice[n] = static_cast<float>(SineOfCycles(phase) * level * std::min(1.0, t / attack));
    level *= fall;
  }
  return voice;
}

// Noise through a low-pass whose cutoff falls from `fromHz` to `toHz`: the rush of a blast.
Voice Rumble(double seconds, double fromHz, double toHz, double ringSeconds, uint64_t seed) {
  const std::size_t frames = SecondsToFrames(seconds);
  Voice voice(frames);
  Noise noise(seed);
  StateVariable filter(fromHz, 0.1);
  const double fall = DecayFactor(ringSeconds);
  double level = 1.0;
  for (std::size_t n = 0; n < frames; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    if (n % 32 == 0) filter.Set(fromHz * std::pow(toHz / fromHz, t / seconds), 0.1);
    voice[n] = static_cast<float>(filter.Process(noise.Next()) * level * std::min(1.0, t / 0.002));
    level *= fall;
  }
  return voice;
}

// A short FM chime with its own ring time, for sparkles and coins.
Voice Chime(double hz, double ringSeconds, double velocity, double ratio, uint64_t seed) {
  // The FM voice shortens high notes by itself; this undoes it so the ring time is as asked.
  const double ringAtMiddleC = ringSeconds * std::sqrt(hz / 261.6);
  return FrequencyModulated({.hz = hz, .seconds = ringSeconds, .velocity = velocity, .seed = seed},
                            {.ratio = ratio,
                             .index = 1.2,
                             .indexDecay = ringSeconds * 0.4,
                             .decay = ringAtMiddleC,
                             .release = ringSeconds * 0.3});
}

PlayedNote Struck(double midi, double seconds, double velocity, uint64_t seed) {
  return {.hz = MidiToHz(midi), .seconds = seconds, .velocity = velocity, .seed = seed};
}

// A little room for the musical effects; the reverb tail is trimmed with the sound.
constexpr ReverbSettings kRoom{.roomSize = 0.5, .damping = 0.5, .preDelay = 0.01};
constexpr ReverbSettings kHall{.roomSize = 0.72, .damping = 0.45, .preDelay = 0.02};

}  // namespace

Stereo ButtonClick() {
  Mix mix(0.08, false);
  // A bright tick over a soft woody knock.
  mix.Add(Glide(2400.0, 1700.0, 0.012, 0.022, 0.0004), 0.0, {.gain = 0.6});
  mix.Add(Glide(900.0, 700.0, 0.02, 0.035, 0.0008), 0.0, {.gain = 0.5});
  return mix.Render({}, {});
}

Stereo GroupRemoved() {
  Mix mix(0.4, false);
  // A bubble rising, then two little chimes a fifth apart.
  mix.Add(Glide(480.0, 1150.0, 0.05, 0.14, 0.003), 0.0, {.gain = 0.7});
  mix.Add(Chime(MidiToHz(91), 0.22, 0.7, 2.0, 11), 0.03,
          {.gain = 0.3, .pan = -0.25, .reverb = 0.15});
  mix.Add(Chime(MidiToHz(98), 0.18, 0.6, 2.0, 12), 0.07,
          {.gain = 0.22, .pan = 0.25, .reverb = 0.15});
  return mix.Render({.roomSize = 0.25, .damping = 0.6, .preDelay = 0.005}, {});
}

Stereo RowDropped() {
  Mix mix(0.25, false);
  // A soft landing: a low thump with a muted wooden tock on top.
  mix.Add(Glide(300.0, 120.0, 0.06, 0.14, 0.002), 0.0, {.gain = 0.8});
  mix.Add(Glide(820.0, 560.0, 0.03, 0.05, 0.0015), 0.0, {.gain = 0.3});
  mix.Add(Rumble(0.06, 1200.0, 300.0, 0.04, 21), 0.0, {.gain = 0.25});
  return mix.Render({}, {});
}

Stereo GameLost() {
  Mix mix(2.6, false);
  // Falling through the C minor chord and settling on it, low and soft.
  const int fall[] = {75, 72, 67, 63};
  for (int k = 0; k < 4; ++k) {
    mix.Add(ElectricPiano(Struck(fall[k], 0.5, 0.65, 31 + k)), 0.2 * k,
            {.gain = 0.55, .pan = 0.3 - 0.2 * k, .reverb = 0.3});
  }
  for (int pitch : {48, 55, 60, 63}) {
    mix.Add(SoftPad(Struck(pitch, 1.2, 0.45, 40 + pitch)), 0.8, {.gain = 0.1, .reverb = 0.35});
  }
  mix.Add(RoundBass(Struck(36, 1.3, 0.6, 50)), 0.8, {.gain = 0.22});
  mix.Add(Flute(Struck(62, 0.9, 0.5, 51)), 0.8, {.gain = 0.25, .pan = -0.2, .reverb = 0.3});
  mix.Add(Flute(Struck(60, 0.8, 0.45, 52)), 1.5, {.gain = 0.25, .pan = -0.2, .reverb = 0.3});
  return mix.Render(kHall, {});
}

Stereo LevelWon() {
  Mix mix(2.4, false);
  // Up the C major chord, then a bright held chord with bells on top.
  const int rise[] = {60, 64, 67, 72};
  for (int k = 0; k < 4; ++k) {
    mix.Add(Celesta(Struck(rise[k] + 12, 0.3, 0.8, 60 + k)), 0.09 * k,
            {.gain = 0.5, .pan = -0.3 + 0.2 * k, .reverb = 0.25});
    mix.Add(Pizzicato(Struck(rise[k], 0.2, 0.8, 64 + k)), 0.09 * k, {.gain = 0.35, .reverb = 0.2});
  }
  for (int pitch : {60, 64, 67, 72}) {
    mix.Add(Brass(Struck(pitch, 0.75, 0.8, 70 + pitch)), 0.4,
            {.gain = 0.22, .pan = (pitch - 66) / 12.0, .reverb = 0.3});
  }
  mix.Add(RoundBass(Struck(36, 0.8, 0.8, 80)), 0.4, {.gain = 0.2});
  const int sparkle[] = {88, 91, 96};
  for (int k = 0; k < 3; ++k) {
    mix.Add(Glockenspiel(Struck(sparkle[k], 0.3, 0.6, 81 + k)), 0.45 + 0.07 * k,
            {.gain = 0.25, .pan = 0.4 - 0.4 * k, .reverb = 0.35});
  }
  mix.Add(Cymbal(Struck(60, 1.0, 0.6, 85)), 0.4, {.gain = 0.3, .pan = 0.2, .reverb = 0.2});
  return mix.Render(kHall, {});
}

Stereo SpecialFired() {
  Mix mix(1.2, false);
  // A round boom: a falling low sine under a blast of noise that darkens as it dies, and a
  // crack in the middle of the range so that small speakers hear the blast too.
  mix.Add(Glide(140.0, 48.0, 0.12, 0.5, 0.001), 0.0, {.gain = 0.6});
  mix.Add(Rumble(0.9, 6000.0, 250.0, 0.6, 91), 0.0, {.gain = 1.2, .reverb = 0.2});
  mix.Add(Rumble(0.25, 2500.0, 700.0, 0.15, 93), 0.0, {.gain = 0.8, .reverb = 0.1});
  mix.Add(Kick(Struck(45, 0.3, 0.9, 92)), 0.0, {.gain = 0.4});
  return mix.Render(kRoom, {});
}

Stereo Smash() {
  Mix mix(1.5, false);
  mix.Add(Glide(95.0, 36.0, 0.15, 0.6, 0.001), 0.0, {.gain = 0.6});
  mix.Add(Rumble(0.7, 4000.0, 300.0, 0.45, 101), 0.0, {.gain = 0.6, .reverb = 0.2});
  // Shards: many short high chimes at random pitches, thinning out as they scatter.
  Noise scatter(102);
  for (int k = 0; k < 36; ++k) {
    const double when = 0.01 + 0.55 * std::pow(scatter.Unit(), 1.8);
    const double hz = 2200.0 + 4800.0 * scatter.Unit();
    mix.Add(Chime(hz, 0.08 + 0.12 * scatter.Unit(), 0.5 + 0.4 * scatter.Unit(), 1.41, 103 + k),
            when, {.gain = 0.3, .pan = scatter.Next() * 0.8, .reverb = 0.3});
  }
  mix.Add(Cymbal(Struck(60, 1.0, 0.8, 150)), 0.0, {.gain = 0.45, .reverb = 0.2});
  return mix.Render(kRoom, {});
}

Stereo DangerWarning() {
  Mix mix(0.5, false);
  // High then low, each tone sagging a little: an alarm that is urgent but not shrill.
  for (const auto& [start, hz, length] :
       {std::tuple{0.0, 880.0, 0.11}, std::tuple{0.14, 660.0, 0.2}}) {
    Voice tone = SynthLead(Struck(69.0 + 12.0 * std::log2(hz / 440.0), length, 0.8, 111));
    Voice drop = Glide(hz * 2.0, hz * 1.9, length, length, 0.002);
    mix.Add(tone, start, {.gain = 0.6, .reverb = 0.1});
    mix.Add(drop, start, {.gain = 0.18, .reverb = 0.1});
    // A tick on each tone so that it speaks at once, even at a low volume setting.
    mix.Add(Chime(hz * 2.0, 0.06, 0.9, 1.0, 112), start, {.gain = 0.5});
  }
  return mix.Render({.roomSize = 0.3, .damping = 0.5, .preDelay = 0.005}, {});
}

Stereo RankReached() {
  Mix mix(3.0, false);
  // A brass call up to the fifth, held over the full chord, with timpani and a cymbal.
  const std::tuple<double, int, double> call[] = {
      {0.0, 67, 0.13}, {0.14, 72, 0.13}, {0.28, 76, 0.13}, {0.42, 79, 0.95}};
  for (const auto& [start, pitch, length] : call) {
    mix.Add(Brass(Struck(pitch, length, 0.9, 200 + pitch)), start, {.gain = 0.55, .reverb = 0.3});
  }
  for (int pitch : {55, 60, 64, 67}) {
    mix.Add(Brass(Struck(pitch, 0.95, 0.75, 210 + pitch)), 0.42,
            {.gain = 0.16, .pan = (pitch - 61) / 10.0, .reverb = 0.35});
  }
  mix.Add(RoundBass(Struck(36, 1.0, 0.8, 220)), 0.42, {.gain = 0.2});
  mix.Add(Tom(Struck(43, 0.2, 0.8, 221)), 0.28, {.gain = 0.25, .reverb = 0.2});
  mix.Add(Tom(Struck(36, 0.2, 0.9, 222)), 0.42, {.gain = 0.3, .reverb = 0.2});
  mix.Add(Cymbal(Struck(60, 1.4, 0.7, 223)), 0.42, {.gain = 0.35, .pan = -0.2, .reverb = 0.3});
  const int sparkle[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) {
    mix.Add(Glockenspiel(Struck(sparkle[k], 0.3, 0.55, 230 + k)), 0.5 + 0.08 * k,
            {.gain = 0.2, .pan = -0.45 + 0.3 * k, .reverb = 0.4});
  }
  return mix.Render(kHall, {});
}

Stereo BigGroupBonus() {
  Mix mix(1.5, false);
  // A quick run up in bells, and a bright coin ding at the top.
  const int run[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) {
    mix.Add(Glockenspiel(Struck(run[k], 0.2, 0.75, 300 + k)), 0.045 * k,
            {.gain = 0.4, .pan = -0.3 + 0.2 * k, .reverb = 0.25});
  }
  mix.Add(Chime(MidiToHz(100), 0.7, 0.9, 1.41, 310), 0.18, {.gain = 0.35, .reverb = 0.3});
  mix.Add(Chime(MidiToHz(103), 0.6, 0.8, 1.41, 311), 0.2,
          {.gain = 0.25, .pan = 0.3, .reverb = 0.3});
  mix.Add(Celesta(Struck(72, 0.5, 0.8, 312)), 0.18, {.gain = 0.35, .reverb = 0.25});
  return mix.Render(kRoom, {});
}

Stereo BoardCleared() {
  Mix mix(3.5, false);
  // A rush of air building up, a harp sweep up two octaves, then the whole band on one chord.
  Voice whoosh = Rumble(0.7, 400.0, 5000.0, 3.0, 400);
  for (std::size_t n = 0; n < whoosh.size(); ++n) {
    whoosh[n] *= static_cast<float>(static_cast<double>(n) / static_cast<double>(whoosh.size()));
  }
  mix.Add(whoosh, 0.0, {.gain = 0.25, .reverb = 0.2});
  const int pentatonic[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
  for (int k = 0; k < 16; ++k) {
    mix.Add(Harp(Struck(pentatonic[k], 0.6, 0.75, 410 + k)), 0.04 * k,
            {.gain = 0.35, .pan = -0.5 + k / 15.0, .reverb = 0.3});
  }
  const double top = 0.7;
  for (int pitch : {48, 60, 64, 67, 72, 76}) {
    mix.Add(Brass(Struck(pitch, 1.2, 0.85, 430 + pitch)), top,
            {.gain = 0.15, .pan = (pitch - 64) / 16.0, .reverb = 0.35});
  }
  mix.Add(RoundBass(Struck(36, 1.3, 0.9, 440)), top, {.gain = 0.22});
  mix.Add(Kick(Struck(45, 0.3, 0.9, 441)), top, {.gain = 0.35});
  mix.Add(Cymbal(Struck(60, 1.5, 0.9, 442)), top, {.gain = 0.4, .reverb = 0.3});
  const int bells[] = {84, 91, 88, 96, 91, 100};
  for (int k = 0; k < 6; ++k) {
    mix.Add(Bell(Struck(bells[k], 0.4, 0.6, 450 + k)), top + 0.1 * k,
            {.gain = 0.15, .pan = k % 2 == 0 ? -0.4 : 0.4, .reverb = 0.4});
  }
  return mix.Render(kHall, {});
}

}  // namespace assetgen::sound
