#pragma once
// A small generator of its own for things that must replay exactly from a seed whatever else
// the program draws (model shapes, particle effects); same numbers on every compiler.

#include <cstdint>

namespace fl {

class SeededStream {
 public:
  explicit SeededStream(std::uint64_t seed) : state_(seed) {}

  // Uniform in [min, max], both ends included.
  float Range(float min, float max) {
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
    return min + (max - min) * unit;
  }

 private:
  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace fl
