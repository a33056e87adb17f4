#pragma once
// Counters that grow with play (money, score) stop at the integer limit instead of wrapping.

#include <climits>

inline int SaturatingAdd(int value, int amount) {
  if (amount > 0 && value > INT_MAX - amount) return INT_MAX;
  if (amount < 0 && value < INT_MIN - amount) return INT_MIN;
  return value + amount;
}
