#pragma once

#include <vector>

namespace assetgen::sound {

struct EchoSettings {
  double delay = 0.375;  // seconds, usually a dotted eighth of the tempo
  double feedback = 0.35;
  double highCut = 4000.0;  // each repeat a little darker, like tape
};

// Ping-pong delay: the repeats alternate between the channels. Returns only the repeats;
// looped, the repeats of the end carry over into the start.
void AddEcho(const EchoSettings& settings, const std::vector<float>& inLeft,
             const std::vector<float>& inRight, std::vector<float>& outLeft,
             std::vector<float>& outRight, bool looped);

}  // namespace assetgen::sound
