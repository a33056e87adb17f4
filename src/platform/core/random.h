#pragma once
// The one seeded generator of a world. Same seed, same sequence, on every compiler.

#include <cstdint>
#include <random>

namespace fl {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform in the closed range [lo, hi].
  float Range(float lo, float hi);
  // Uniform in the half-open range [lo, hi); lo when the range is empty.
  int Range(int lo, int hi);
  // Uniform in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace fl
