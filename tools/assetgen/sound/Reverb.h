#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "sound/Filters.h"

namespace assetgen::sound {

struct ReverbSettings {
  double roomSize = 0.7;  // 0 small to 1 a long hall
  double damping = 0.5;   // high frequencies die faster towards 1
  double width = 1.0;
  double preDelay = 0.02;  // seconds
  double lowCut = 250.0;   // keeps the bass out of the tail
  double highCut = 7000.0;
};

// A Schroeder-Moorer hall of eight damped combs and four all-passes per channel, with the
// right channel's delays spread apart for width. Returns only the reverberated signal.
class Reverb {
 public:
  explicit Reverb(const ReverbSettings& settings);
  // The delay lines point into the reverb's own storage.
  Reverb(const Reverb&) = delete;
  Reverb& operator=(const Reverb&) = delete;

  // Processes whole buffers. When looped, the tail of the end carries over into the start,
  // so that a music loop sounds the same across its seam.
  void Process(const std::vector<float>& inLeft, const std::vector<float>& inRight,
               std::vector<float>& outLeft, std::vector<float>& outRight, bool looped);

 private:
  static constexpr std::size_t kCombs = 8;
  static constexpr std::size_t kAllPasses = 4;

  struct DelayLine {
    float* samples = nullptr;
    std::size_t length = 0;
    std::size_t position = 0;
    float filterState = 0.0f;
  };
  struct Channel {
    std::vector<float> storage;  // every delay line of the channel, end to end
    std::array<DelayLine, kCombs> combs;
    std::array<DelayLine, kAllPasses> allPasses;
    DelayLine preDelay;
    Biquad lowCut;
    Biquad highCut;
  };

  void Build(Channel& channel, std::size_t spread, std::size_t preDelayFrames);
  float Step(Channel& channel, float input) const;
  void Run(const std::vector<float>& inLeft, const std::vector<float>& inRight,
           std::vector<float>* outLeft, std::vector<float>* outRight, std::size_t from,
           std::size_t to);

  ReverbSettings settings_;
  float feedback_;
  float damp_;
  Channel left_;
  Channel right_;
};

}  // namespace assetgen::sound
