#include "platform/anim/part_transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fl {
namespace {

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// The straight-line blend stands in for the arc: it must stay close to it for the turns a pose
// makes, take the shorter way for a rotation written with the other sign, and hit both ends.
TEST(BlendRotationTest, FollowsTheShorterArcClosely) {
  const glm::quat from = RotationFromEulerDegrees({10.0f, -20.0f, 5.0f});
  for (const float turn : {5.0f, 45.0f, 90.0f, 150.0f}) {
    const glm::quat to = from * glm::angleAxis(glm::radians(turn), glm::vec3(0.6f, 0.8f, 0.0f));
    for (const glm::quat written : {to, -to}) {
      for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const glm::quat blended = BlendRotation(from, written, t);
        EXPECT_NEAR(glm::length(blended), 1.0f, 1e-5f);
        const float allowed = turn <= 90.0f ? 2.5f : 9.0f;
        EXPECT_LT(DegreesBetween(blended, glm::slerp(from, to, t)), allowed)
            << "turn " << turn << " at " << t;
      }
    }
    EXPECT_LT(DegreesBetween(BlendRotation(from, -to, 0.5f), glm::slerp(from, to, 0.5f)), 0.1f);
  }
}

}  // namespace
}  // namespace fl
