/*
 * Computes a gain one frame at a time: a linear attack, an exponential approach to the sustain
 * level, and an exponential release once the gate has passed.
 */
#include "sound/Envelope.h"

#include <algorithm>

#include "sound/Units.h"

namespace assetgen::sound {

Envelope::Envelope(const EnvelopeShape& shape, double gateSeconds)
    : shape_(shape),
      gateFrames_(SecondsToFrames(gateSeconds)),
      attackFrames_(std::max<std::size_t>(1, SecondsToFrames(shape.attack))),
      decayFactor_(DecayFactor(std::max(shape.decay, 1e-4))),
      releaseFactor_(DecayFactor(std::max(shape.release, 1e-4))),
      // 80 dB of release from full level.
      maxFrames_(std::max(gateFrames_, attackFrames_) +
                 SecondsToFrames(shape.release * 80.0 / 60.0) + 1) {}

float Envelope::Next() {
  // Testing the gate before the attack lets a note released mid-ramp fall from the level it had
  // reached; a gate of zero frames stays silent.
  if (frame_ >= gateFrames_) {
    released_ = true;
    level_ *= releaseFactor_;
  } else if (frame_ < attackFrames_) {
    level_ = static_cast<double>(frame_ + 1) / static_cast<double>(attackFrames_);
  } else {
    excess_ *= decayFactor_;
    level_ = shape_.sustain + (1.0 - shape_.sustain) * excess_;
  }
  ++frame_;
  return static_cast<float>(level_);
}

}  // namespace assetgen::sound
