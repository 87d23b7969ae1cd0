/*
 * Filters a signal one sample at a time, each output depending on state left by earlier samples,
 * so separate signals need separate filter objects and must be fed in order. Cutoffs are clamped
 * before they become coefficients. OnePole and Biquad keep the coefficients they are built with,
 * while StateVariable can be retuned between samples.
 */
#include "sound/Filters.h"

#include <algorithm>
#include <cmath>

#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// Keeps a cutoff inside the band a digital filter can represent.
double ClampCutoff(double hz) { return std::clamp(hz, 10.0, kSampleRate * 0.45); }

}  // namespace

OnePole::OnePole(double cutoffHz)
    : coefficient_(
          static_cast<float>(1.0 - std::exp(-kTwoPi * ClampCutoff(cutoffHz) / kSampleRate))) {}

float OnePole::Low(float x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

// Dividing by a0 here lets Process leave that term out.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(static_cast<float>(b0 / a0)),
      b1_(static_cast<float>(b1 / a0)),
      b2_(static_cast<float>(b2 / a0)),
      a1_(static_cast<float>(a1 / a0)),
      a2_(static_cast<float>(a2 / a0)) {}

Biquad Biquad::LowPass(double hz, double q) {
  const double w = kTwoPi * ClampCutoff(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double hz, double q) {
  const double w = kTwoPi * ClampCutoff(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double hz, double q) {
  const double w = kTwoPi * ClampCutoff(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Peak(double hz, double q, double gainDb) {
  const double w = kTwoPi * ClampCutoff(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  // The centre gain is a squared, hence 40 and not 20: 4 dB gives a of about 1.26 and a gain of
  // about 1.58.
  const double a = std::pow(10.0, gainDb / 40.0);
  return Biquad(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values move first, or x1_ would be overwritten before it is copied.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

StateVariable::StateVariable(double cutoffHz, double resonance) { Set(cutoffHz, resonance); }

void StateVariable::Set(double cutoffHz, double resonance) {
  const double g = std::tan(std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate);
  // Resonance 0 is the flat Butterworth response; towards 1 the filter rings.
  const double k = std::numbers::sqrt2 - 1.3 * std::clamp(resonance, 0.0, 1.0);
  // The damping k runs from about 1.41 down to 0.11, so it stays above zero and the ringing dies
  // away. Only coefficients change here; ic1_ and ic2_ carry on through a sweep.
  const double a1 = 1.0 / (1.0 + g * (g + k));
  a1_ = static_cast<float>(a1);
  a2_ = static_cast<float>(g * a1);
  a3_ = static_cast<float>(g * g * a1);
}

float StateVariable::Process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // Both outputs are computed from the old states before either state is replaced.
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return v2;
}

}  // namespace assetgen::sound
