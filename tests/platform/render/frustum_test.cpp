/*
 * Builds a frustum from a camera's combined matrix and tests spheres against it, with cases on
 * both sides of its planes.
 */
#include "platform/render/frustum.h"

#include "platform/render/camera_math.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace fl
