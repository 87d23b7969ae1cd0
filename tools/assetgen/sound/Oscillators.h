#pragma once

#include "sound/Units.h"

namespace assetgen::sound {

// sin(2 pi x) from an interpolated table: accurate to far below hearing and much cheaper than
// std::sin, which the FM voices would otherwise call millions of times.
float SineOfCycles(double cycles);

// A phase accumulator with the usual waveforms. Saw and square are band-limited by polyBLEP,
// so high notes do not alias down into the melody range.
class Oscillator {
 public:
  explicit Oscillator(double hz = 0.0, double phase = 0.0) : phase_(phase) { SetFrequency(hz); }

  void SetFrequency(double hz) { increment_ = hz / kSampleRate; }

  // Each call returns the current value and advances by one sample.
  float Sine();
  float Triangle();
  float Saw();
  float Square(double width = 0.5);
  // Phase modulation in cycles, for FM instruments.
  float SineWithPhase(double offset);

 private:
  void Advance();

  double phase_;
  double increment_ = 0.0;
};

}  // namespace assetgen::sound
