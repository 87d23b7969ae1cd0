#pragma once

#include <cstddef>

namespace assetgen::sound {

// Times in seconds. Decay and release are the times to fall by 60 dB, which is how a struck or
// plucked instrument is described; the attack is a straight ramp.
struct EnvelopeShape {
  double attack = 0.005;
  double decay = 1.0;
  double sustain = 1.0;
  double release = 0.2;
};

// Attack, decay towards the sustain level while the key is held, release after the gate.
class Envelope {
 public:
  Envelope(const EnvelopeShape& shape, double gateSeconds);

  float Next();
  // The level is inaudible and stays so: released, or decayed with nothing to sustain.
  bool Finished() const {
    return level_ < 1e-4 && (released_ || (shape_.sustain == 0.0 && frame_ > attackFrames_));
  }
  // A bound on the frames the voice can last, for reserving its buffer.
  std::size_t MaxFrames() const { return maxFrames_; }

 private:
  EnvelopeShape shape_;
  std::size_t gateFrames_;
  std::size_t attackFrames_;
  std::size_t frame_ = 0;
  double decayFactor_;
  double releaseFactor_;
  std::size_t maxFrames_;
  double excess_ = 1.0;  // level above the sustain level during the decay
  double level_ = 0.0;
  bool released_ = false;
};

}  // namespace assetgen::sound
