#pragma once

namespace assetgen::sound {

// First-order low-pass.
class OnePole {
 public:
  explicit OnePole(double cutoffHz);
  float Low(float x);

 private:
  float coefficient_ = 0.0f;
  float state_ = 0.0f;
};

// Biquad sections after the well-known audio EQ cookbook formulas.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);  // 0 dB at the centre
  static Biquad Peak(double hz, double q, double gainDb);

  float Process(float x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  float b0_, b1_, b2_, a1_, a2_;
  float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

// Trapezoidal state-variable low-pass: stays stable while its cutoff sweeps, which the
// filter envelopes of the synth voices need.
class StateVariable {
 public:
  StateVariable(double cutoffHz, double resonance);
  void Set(double cutoffHz, double resonance);
  float Process(float x);

 private:
  float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace assetgen::sound
