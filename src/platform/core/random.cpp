/*
 * Maps raw 64-bit engine draws onto float and integer ranges.
 */
#include "platform/core/random.h"

namespace fl {

float Random::Range(float lo, float hi) {
  // 24 random bits over 2^24 - 1 steps reach both ends exactly.
  const std::uint64_t bits = engine_() >> 40;
  const float t = static_cast<float>(bits) / 16777215.0f;
  return lo + (hi - lo) * t;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Draws from the last, incomplete multiple of span are repeated, so the modulo favours no value.
  // A span of 10 rejects the top 6.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = engine_();
  } while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

}  // namespace fl
