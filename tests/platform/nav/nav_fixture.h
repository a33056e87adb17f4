#pragma once
// A small battlefield strip and a frame stepper shared by the navigation tests.

#include "platform/nav/nav_world.h"

#include <gtest/gtest.h>

#include <functional>

namespace fl::test {

inline constexpr float kFrame = 1.0f / 60.0f;
// The strip: x in [0, kWidth], z in [0, kLength], ground at y = 0.
inline constexpr float kWidth = 12.0f;
inline constexpr float kLength = 40.0f;

// A flat rectangle, corners given clockwise seen from above.
inline void AddGround(WalkableGeometry& geometry, float x0, float z0, float x1, float z1,
                      float y = 0.0f) {
  geometry.AddQuad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
}

inline WalkableGeometry Strip() {
  WalkableGeometry geometry;
  AddGround(geometry, 0.0f, 0.0f, kWidth, kLength);
  return geometry;
}

class NavWorldTest : public testing::Test {
 protected:
  void Build(const WalkableGeometry& geometry = Strip()) {
    ASSERT_EQ(world.Build(geometry, NavConfig{}), NavStatus::kOk);
  }

  NavAgentId Walker(glm::vec3 from, NavAgentParams params = {}) {
    const auto added = world.AddAgent(from, params);
    EXPECT_EQ(added.status, NavStatus::kOk);
    return added.value;
  }

  // Steps whole frames; `each` runs after every frame.
  void Run(float seconds, const std::function<void()>& each = {}) {
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
      world.Update(kFrame);
      if (each) each();
    }
  }

  NavWorld world;
};

}  // namespace fl::test
