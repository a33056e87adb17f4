#pragma once
// Small deterministic generator for the art: the same seed gives the same shapes on every
// compiler and library (the standard distributions do not promise that).

#include <cstdint>

namespace fl {

class ShadeRandom {
 public:
  explicit ShadeRandom(std::uint64_t seed) : state_(seed) {}

  // Uniform in [min, max].
  float Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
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
