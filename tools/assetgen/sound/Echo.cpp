/*
 * Adds a stereo echo on top of what the output buffers already hold, by running the mixed input
 * through two low-passed delay lines that feed each other.
 */
#include "sound/Echo.h"

#include <algorithm>

#include "sound/Filters.h"
#include "sound/Units.h"

namespace assetgen::sound {
namespace {

constexpr double kWarmUpSeconds = 6.0;

}  // namespace

void AddEcho(const EchoSettings& settings, const std::vector<float>& inLeft,
             const std::vector<float>& inRight, std::vector<float>& outLeft,
             std::vector<float>& outRight, bool looped) {
  const std::size_t frames = inLeft.size();
  // At least one frame, so a zero delay still leaves an element to index.
  const std::size_t length = std::max<std::size_t>(1, SecondsToFrames(settings.delay));
  std::vector<float> lineLeft(length, 0.0f);
  std::vector<float> lineRight(length, 0.0f);
  OnePole toneLeft(settings.highCut);
  OnePole toneRight(settings.highCut);
  const float feedback = static_cast<float>(settings.feedback);
  std::size_t position = 0;

  auto run = [&](std::size_t from, std::size_t to, bool write) {
    for (std::size_t i = from; i < to; ++i) {
      const float delayedLeft = lineLeft[position];
      const float delayedRight = lineRight[position];
      // The input enters on the left only and then crosses over at each repeat.
      const float mono = 0.5f * (inLeft[i] + inRight[i]);
      // With feedback 0.5, a mono impulse of 1 returns left at 1, right at 0.5, left at 0.25,
      // before filtering.
      lineLeft[position] = toneLeft.Low(mono + delayedRight * feedback);
      lineRight[position] = toneRight.Low(delayedLeft * feedback);
      position = position + 1 == length ? 0 : position + 1;
      if (write) {
        outLeft[i] += delayedLeft;
        outRight[i] += delayedRight;
      }
    }
  };
  if (looped) {
    // Fills the lines and filters from the ending without writing, so its echoes carry into the
    // loop's start; a 10-second piece warms up from second 4.
    run(frames - std::min(frames, SecondsToFrames(kWarmUpSeconds)), frames, false);
  }
  run(0, frames, true);
}

}  // namespace assetgen::sound
