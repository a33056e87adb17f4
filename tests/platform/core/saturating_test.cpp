/*
 * Checks that saturating add, subtract and multiply are exact within int and stop at the nearer
 * limit outside it.
 */
#include "platform/core/saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace fl {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SaturatingTest, StopsAtTheLimitsAndIsExactInside) {
  struct Case {
    int (*op)(int, int);
    int a, b, expected;
  };
  // kMin has no positive counterpart: 0 - kMin and kMin * -1 would both be kMax + 1, so they stop
  // at kMax. kMin + kMax fits and stays exactly -1.
  const Case cases[] = {
      {SaturatingAdd, 40, 2, 42},         {SaturatingAdd, kMax - 49, 50, kMax},
      {SaturatingAdd, kMax, kMax, kMax},  {SaturatingAdd, kMin, -1, kMin},
      {SaturatingAdd, kMin, kMax, -1},    {SaturatingSub, 10, 3, 7},
      {SaturatingSub, kMin + 1, 5, kMin}, {SaturatingSub, 0, kMin, kMax},
      {SaturatingSub, kMax, -100, kMax},  {SaturatingMul, 15, 7, 105},
      {SaturatingMul, 15, kMax, kMax},    {SaturatingMul, -15, kMax, kMin},
      {SaturatingMul, kMin, -1, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.op(c.a, c.b), c.expected) << c.a << ", " << c.b;
  }
}

}  // namespace
}  // namespace fl
