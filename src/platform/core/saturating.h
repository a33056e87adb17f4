#pragma once
// Counters that grow with play (money, score, waves, battles played) stop at the integer
// limit instead of wrapping: a wrapped value is undefined behaviour, and it would be saved.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fl {

constexpr int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int value, int amount) {
  return ClampToInt(std::int64_t{value} + amount);
}

constexpr int SaturatingSub(int value, int amount) {
  return ClampToInt(std::int64_t{value} - amount);
}

constexpr int SaturatingMul(int value, int factor) {
  return ClampToInt(std::int64_t{value} * factor);
}

}  // namespace fl
