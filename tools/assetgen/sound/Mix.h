#pragma once

#include <cstddef>
#include <vector>

#include "sound/Echo.h"
#include "sound/Reverb.h"

namespace assetgen::sound {

// The mono samples of one note as an instrument plays it.
using Voice = std::vector<float>;

struct Stereo {
  std::vector<float> left;
  std::vector<float> right;

  std::size_t Frames() const { return left.size(); }
  void Resize(std::size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

// Where a voice sits in the mix: level, stereo position (-1 left to 1 right) and how much of
// it goes to the reverb and to the echo.
struct Placement {
  double gain = 1.0;
  double pan = 0.0;
  double reverb = 0.0;
  double echo = 0.0;
};

// The mixing desk of one sound: a dry bus and the reverb and echo sends. A looped mix has a
// fixed length and wraps every note tail round to its start; a one-shot mix grows as notes
// are added and keeps room for the reverb tail.
class Mix {
 public:
  Mix(double seconds, bool looped);

  void Add(const Voice& voice, double startSeconds, const Placement& placement);

  // The finished mix. It takes the buses with it: a mix is rendered once.
  Stereo Render(const ReverbSettings& reverb, const EchoSettings& echo);

 private:
  void Reserve(std::size_t frames);
  void Accumulate(Stereo& bus, std::size_t start, const float* samples, std::size_t frames,
                  float gainLeft, float gainRight);

  bool looped_;
  bool usesReverb_ = false;
  bool usesEcho_ = false;
  Stereo dry_;
  Stereo reverbSend_;
  Stereo echoSend_;
};

}  // namespace assetgen::sound
