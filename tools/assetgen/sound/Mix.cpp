/*
 * Sums mono voices into a stereo dry bus and two effect sends, then folds the sends through echo
 * and reverb into one finished sound. The three buses grow together and keep the same length, so
 * one start frame is valid for all of them. Add places voices and notes which effects are in use;
 * Render runs just those effects and takes the buses away. The loop setting decides whether a tail
 * wraps to the start or makes the buses longer.
 */
#include "sound/Mix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sound/Filters.h"
#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// Room left after the last note of a one-shot sound for its reverb and echo to die away.
constexpr double kTailSeconds = 3.0;
// Removes any offset and rumble below hearing before the mix leaves the desk.
constexpr double kSubsonicCut = 22.0;

// Constant-power pan, scaled so that the centre keeps the voice's level on both sides.
void PanGains(double pan, float& left, float& right) {
  // Maps -1 to 1 onto a quarter turn. At the centre both gains are 0.707 times 1.414, which is 1;
  // hard left gives 1.414 and 0.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
  right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
}

void CutSubsonic(std::vector<float>& samples, bool looped) {
  Biquad filter = Biquad::HighPass(kSubsonicCut, std::numbers::sqrt2 / 2.0);
  if (looped) {
    // Runs the filter over the end of the loop and drops the output, so that its state at the
    // first frame already follows from the last ones and the seam has no jump.
    const std::size_t warmUp = std::min(samples.size(), SecondsToFrames(1.0));
    for (std::size_t i = samples.size() - warmUp; i < samples.size(); ++i) {
      filter.Process(samples[i]);
    }
  }
  for (float& sample : samples) sample = filter.Process(sample);
}

}  // namespace

Mix::Mix(double seconds, bool looped) : looped_(looped) { Reserve(SecondsToFrames(seconds)); }

// Grows but never shrinks, and new frames are silent, so voices already added are kept.
void Mix::Reserve(std::size_t frames) {
  if (frames <= dry_.Frames()) return;
  dry_.Resize(frames);
  reverbSend_.Resize(frames);
  echoSend_.Resize(frames);
}

void Mix::Accumulate(Stereo& bus, std::size_t start, const float* samples, std::size_t frames,
                     float gainLeft, float gainRight) {
  const std::size_t length = bus.Frames();
  // The bus must have at least one frame for the modulo. In a loop of 100 frames, a 30-frame voice
  // starting at 90 fills 90 to 99 and then 0 to 19; one longer than the loop overlaps itself.
  std::size_t position = start % length;
  for (std::size_t i = 0; i < frames; ++i) {
    bus.left[position] += samples[i] * gainLeft;
    bus.right[position] += samples[i] * gainRight;
    position = position + 1 == length ? 0 : position + 1;
  }
}

void Mix::Add(const Voice& voice, double startSeconds, const Placement& placement) {
  const std::size_t start = SecondsToFrames(startSeconds);
  // A one-shot bus is made long enough first, so that Accumulate has no reason to wrap.
  if (!looped_) Reserve(start + voice.size());
  float panLeft = 0.0f;
  float panRight = 0.0f;
  PanGains(placement.pan, panLeft, panRight);
  const float gainLeft = panLeft * static_cast<float>(placement.gain);
  const float gainRight = panRight * static_cast<float>(placement.gain);
  Accumulate(dry_, start, voice.data(), voice.size(), gainLeft, gainRight);
  if (placement.reverb > 0.0) {
    usesReverb_ = true;
    const float send = static_cast<float>(placement.reverb);
    // The send is taken after gain and pan: a centred voice with gain 0.5 and reverb 0.4 goes in
    // at 0.2.
    Accumulate(reverbSend_, start, voice.data(), voice.size(), gainLeft * send, gainRight * send);
  }
  if (placement.echo > 0.0) {
    usesEcho_ = true;
    const float send = static_cast<float>(placement.echo);
    Accumulate(echoSend_, start, voice.data(), voice.size(), gainLeft * send, gainRight * send);
  }
}

Stereo Mix::Render(const ReverbSettings& reverb, const EchoSettings& echo) {
  if (!looped_ && (usesReverb_ || usesEcho_)) {
    // The tail must be added before the dry bus is moved out, because Reserve takes the current
    // length from it.
    Reserve(dry_.Frames() + SecondsToFrames(kTailSeconds));
  }
  Stereo out = std::move(dry_);
  if (usesEcho_) {
    AddEcho(echo, echoSend_.left, echoSend_.right, out.left, out.right, looped_);
  }
  echoSend_ = {};
  if (usesReverb_) {
    Reverb(reverb).Process(reverbSend_.left, reverbSend_.right, out.left, out.right, looped_);
  }
  reverbSend_ = {};
  // Comes last so that it also filters what the echo and reverb have added.
  CutSubsonic(out.left, looped_);
  CutSubsonic(out.right, looped_);
  return out;
}

}  // namespace assetgen::sound
