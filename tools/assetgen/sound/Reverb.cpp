/*
 * Adds a reverberated copy of a stereo signal to the output buffers. A sample is filtered, held in
 * the pre-delay, sent through eight parallel combs whose outputs are summed, then through four
 * all-passes in series. Both channels do this on their own state, and Run blends them by width.
 * Delay positions and filter states carry over from one pass to the next, which is what makes the
 * loop warm-up work.
 */
#include "sound/Reverb.h"

#include <algorithm>

#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// Mutually prime delays in samples at 44.1 kHz, the classic tuning of this design.
constexpr std::size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllPassLengths[] = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;
// Long enough for the tail to die out, so warming up on the loop's end is exact.
constexpr double kWarmUpSeconds = 5.0;

}  // namespace

// Room size maps to a comb feedback of 0.7 to 0.98, below 1 so that the tail decays; 0.5 gives
// 0.84. right_ copies left_ while the storage is still empty, so no line points into the other
// channel.
Reverb::Reverb(const ReverbSettings& settings)
    : settings_(settings),
      feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(settings.roomSize, 0.0, 1.0))),
      damp_(static_cast<float>(0.4 * std::clamp(settings.damping, 0.0, 1.0))),
      left_{.storage = {},
            .combs = {},
            .allPasses = {},
            .preDelay = {},
            .lowCut = Biquad::HighPass(settings.lowCut, 0.7),
            .highCut = Biquad::LowPass(settings.highCut, 0.7)},
      right_(left_) {
  // At least one frame: a line of length 0 would never wrap and would run out of its storage.
  const std::size_t preDelayFrames = std::max<std::size_t>(1, SecondsToFrames(settings.preDelay));
  Build(left_, 0, preDelayFrames);
  Build(right_, kStereoSpread, preDelayFrames);
}

// Adds up the lengths first, because resizing the storage later would invalidate the pointers
// handed out. The left channel needs 12587 samples and the right 12 * 23 = 276 more, plus the
// pre-delay in each.
void Reverb::Build(Channel& channel, std::size_t spread, std::size_t preDelayFrames) {
  std::size_t total = preDelayFrames;
  for (std::size_t length : kCombLengths) total += length + spread;
  for (std::size_t length : kAllPassLengths) total += length + spread;
  channel.storage.assign(total, 0.0f);
  float* next = channel.storage.data();
  auto place = [&next](DelayLine& line, std::size_t length) {
    line = {.samples = next, .length = length};
    next += length;
  };
  for (std::size_t k = 0; k < kCombs; ++k) place(channel.combs[k], kCombLengths[k] + spread);
  for (std::size_t k = 0; k < kAllPasses; ++k) {
    place(channel.allPasses[k], kAllPassLengths[k] + spread);
  }
  place(channel.preDelay, preDelayFrames);
}

// Raw pointers in this loop: it runs for every sample of every piece, also in debug builds.
float Reverb::Step(Channel& channel, float input) const {
  DelayLine& pre = channel.preDelay;
  const float delayed = pre.samples[pre.position];
  pre.samples[pre.position] = channel.highCut.Process(channel.lowCut.Process(input));
  pre.position = pre.position + 1 == pre.length ? 0 : pre.position + 1;

  const float x = delayed * kInputGain;
  float sum = 0.0f;
  DelayLine* combs = channel.combs.data();
  for (std::size_t k = 0; k < kCombs; ++k) {
    DelayLine& comb = combs[k];
    const float out = comb.samples[comb.position];
    // A one-pole low-pass inside the feedback path: higher damping keeps more of the old state and
    // dulls each repeat further.
    comb.filterState = out * (1.0f - damp_) + comb.filterState * damp_;
    comb.samples[comb.position] = x + comb.filterState * feedback_;
    comb.position = comb.position + 1 == comb.length ? 0 : comb.position + 1;
    sum += out;
  }
  DelayLine* allPasses = channel.allPasses.data();
  for (std::size_t k = 0; k < kAllPasses; ++k) {
    DelayLine& allPass = allPasses[k];
    const float buffered = allPass.samples[allPass.position];
    allPass.samples[allPass.position] = sum + buffered * kAllPassFeedback;
    allPass.position = allPass.position + 1 == allPass.length ? 0 : allPass.position + 1;
    sum = buffered - sum;
  }
  return sum;
}

void Reverb::Run(const std::vector<float>& inLeft, const std::vector<float>& inRight,
                 std::vector<float>* outLeft, std::vector<float>* outRight, std::size_t from,
                 std::size_t to) {
  // The weights add up to 1: width 1 gives 1 and 0, full separation, and width 0 gives 0.5 each,
  // the same signal on both sides.
  const float wet1 = static_cast<float>(0.5 + settings_.width / 2.0);
  const float wet2 = static_cast<float>((1.0 - settings_.width) / 2.0);
  const float* left = inLeft.data();
  const float* right = inRight.data();
  float* toLeft = outLeft != nullptr ? outLeft->data() : nullptr;
  float* toRight = outRight != nullptr ? outRight->data() : nullptr;
  for (std::size_t i = from; i < to; ++i) {
    const float l = Step(left_, left[i]);
    const float r = Step(right_, right[i]);
    // Null outputs only advance the state. The left one alone is tested, so both must be null or
    // neither. Results are added to what the buffers already hold.
    if (toLeft != nullptr) {
      toLeft[i] += l * wet1 + r * wet2;
      toRight[i] += r * wet1 + l * wet2;
    }
  }
}

void Reverb::Process(const std::vector<float>& inLeft, const std::vector<float>& inRight,
                     std::vector<float>& outLeft, std::vector<float>& outRight, bool looped) {
  const std::size_t frames = inLeft.size();
  if (looped) {
    // A 64-second piece warms up from second 59; one shorter than five seconds runs through whole.
    const std::size_t warmUp = std::min(frames, SecondsToFrames(kWarmUpSeconds));
    Run(inLeft, inRight, nullptr, nullptr, frames - warmUp, frames);
  }
  Run(inLeft, inRight, &outLeft, &outRight, 0, frames);
}

}  // namespace assetgen::sound
