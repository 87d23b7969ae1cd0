/*
 * Generates waveforms one sample at a time from a phase counted in cycles. The waveform methods
 * read the value at the current phase and then call Advance, so the phase is the one state that
 * links successive samples. Sines are interpolated from a table built once, and the jumps of saw
 * and square are rounded off by PolyBlep.
 */
#include "sound/Oscillators.h"

#include <array>
#include <cmath>

namespace assetgen::sound {
namespace {

// Residual of a unit step smoothed over one sample on each side of the discontinuity.
double PolyBlep(double t, double dt) {
  // The correction runs from -1 to 0 just after a jump and from 0 to 1 just before it, with `dt`
  // the phase step per sample.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

constexpr std::size_t kSineTableSize = 4096;

// The extra entry closes the cycle, giving the last interval a right-hand neighbour to interpolate
// towards.
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> values{};
    for (std::size_t i = 0; i <= kSineTableSize; ++i) {
      values[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kSineTableSize));
    }
    return values;
  }();
  return table;
}

}  // namespace

float SineOfCycles(double cycles) {
  // Floor also wraps negative phases, which modulation produces: -0.25 becomes 0.75.
  const double wrapped = cycles - std::floor(cycles);
  const double position = wrapped * kSineTableSize;
  const auto index = static_cast<std::size_t>(position);
  const float fraction = static_cast<float>(position - static_cast<double>(index));
  const std::array<float, kSineTableSize + 1>& table = SineTable();
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

void Oscillator::Advance() {
  phase_ += increment_;
  // Drops whole cycles, so 1.1 becomes 0.1. The cast rounds towards zero, so this relies on phase
  // and frequency not being negative.
  phase_ -= static_cast<double>(static_cast<long>(phase_));
}

float Oscillator::Sine() {
  const float value = SineOfCycles(phase_);
  Advance();
  return value;
}

float Oscillator::SineWithPhase(double offset) {
  // The offset is not stored, so modulation leaves the pitch of the carrier alone.
  const float value = SineOfCycles(phase_ + offset);
  Advance();
  return value;
}

float Oscillator::Triangle() {
  const double value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
  Advance();
  return static_cast<float>(value);
}

float Oscillator::Saw() {
  const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment_);
  Advance();
  return static_cast<float>(value);
}

float Oscillator::Square(double width) {
  // Moves the falling edge to phase 0, where PolyBlep expects a jump: at width 0.25, phase 0.25
  // gives 1.0 and wraps to 0.
  double shifted = phase_ + 1.0 - width;
  shifted -= static_cast<double>(static_cast<long>(shifted));
  // Less the mean of a narrow pulse, which would otherwise thump along with the envelope.
  const double value = (phase_ < width ? 1.0 : -1.0) + PolyBlep(phase_, increment_) -
                       PolyBlep(shifted, increment_) - (2.0 * width - 1.0);
  Advance();
  return static_cast<float>(value);
}

}  // namespace assetgen::sound
