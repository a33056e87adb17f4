#include "platform/render/frustum.h"

#include "platform/render/camera_math.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace fl {
namespace {

TEST(FrustumTest, SpheresWhollyOutsideTheViewAreRejected) {
  CameraView camera;  // at the origin looking along +z
  camera.verticalFovDegrees = 60.0f;
  camera.nearPlane = 0.5f;
  camera.farPlane = 100.0f;
  const Frustum view = Frustum::Of(ProjectionMatrix(camera, 1.0f) * ViewMatrix(camera));
  struct Case {
    const char* name;
    glm::vec3 centre;
    float radius;
    bool touches;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, 0.5f, true},
      {"behind", {0, 0, -5}, 1.0f, false},
      {"far to the left", {-30, 0, 10}, 1.0f, false},
      {"straddling the left edge", {-6.2f, 0, 10}, 1.0f, true},
      {"above", {0, 30, 10}, 1.0f, false},
      {"past the far plane", {0, 0, 105}, 2.0f, false},
      {"reaching back over the far plane", {0, 0, 101}, 2.0f, true},
      {"around the camera", {0, 0, 0}, 2.0f, true},
  };
  for (const Case& c : cases) EXPECT_EQ(view.Touches(c.centre, c.radius), c.touches) << c.name;
}

// The sight tests of whole models and of single instances must agree to the bit on how far a
// matrix carries a ball, so that neither keeps what the other leaves out.
TEST(FrustumTest, LongestAxisIsTheLongestColumnToTheBit) {
  const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), 0.7f, glm::normalize(glm::vec3(1, 2, 3)));
  const glm::mat4 cases[] = {
      glm::mat4(1.0f),
      glm::scale(turned, {0.3f, 2.5f, 1.1f}),
      glm::scale(turned, {-4.0f, 1e-3f, 1.0f}),  // mirrored and flat
      glm::scale(glm::mat4(1.0f), {1e18f, 3e18f, 2e18f}),
      glm::translate(glm::scale(turned, {1.0f / 3.0f, 0.7f, 0.7f}), {5, -2, 9}),
  };
  for (const glm::mat4& m : cases) {
    const float longest = std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    EXPECT_EQ(LongestAxis(m), longest);
  }
}

}  // namespace
}  // namespace fl
