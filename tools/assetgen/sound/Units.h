/*
 * Inline conversions from musical and everyday units into those the synthesis computes with:
 * hertz, linear gain and frames at one fixed sample rate.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

namespace assetgen::sound {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Gains at or below 1e-12, zero and negative ones included, read as -240 dB, which keeps the
// logarithm finite.
inline double GainToDb(double gain) { return 20.0 * std::log10(gain > 1e-12 ? gain : 1e-12); }

inline std::size_t SecondsToFrames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Per-sample factor of an exponential decay that falls by 60 dB in `seconds`.
inline double DecayFactor(double seconds) { return std::pow(10.0, -3.0 / (seconds * kSampleRate)); }

}  // namespace assetgen::sound
