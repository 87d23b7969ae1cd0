#pragma once

#include <cstdint>

#include "core/Random.h"

namespace assetgen::sound {

// White noise from the shared seeded generator: every sound comes out the same on every run.
class Noise {
 public:
  explicit Noise(uint64_t seed) : random_(seed) {}

  // Uniform in [-1, 1).
  float Next() { return static_cast<float>(random_.Between(-1.0, 1.0)); }
  // Uniform in [0, 1).
  double Unit() { return random_.Uniform(); }

 private:
  Random random_;
};

}  // namespace assetgen::sound
