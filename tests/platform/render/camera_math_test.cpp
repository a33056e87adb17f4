/*
 * Checks the two conversions between screen points and world space, ScreenToRay and WorldToScreen,
 * against the camera's own axes and against each other. The same table of cameras serves the first
 * two tests, so a mistake in handling rotation, viewport or aspect shows up in a named case. The
 * last test fixes the signs, which a round trip alone could not do, since two matching mistakes
 * would cancel out.
 */
#include "platform/render/camera_math.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace fl {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The viewport is x, y, width and height as shares of the screen; screen is in pixels.
struct CameraCase {
  const char* name;
  glm::vec3 position;
  glm::quat rotation;
  glm::vec4 viewport;
  glm::vec2 screen;
};

const CameraCase kCameras[] = {
    {"identity", {0, 0, 0}, glm::quat(1, 0, 0, 0), {0, 0, 1, 1}, {1280, 720}},
    {"turned right and looking down",
     {-12.6f, 9.2f, 0.1f},
     glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)),
     {0, 0, 1, 1},
     {1920, 1080}},
    {"right half of a portrait screen",
     {3, 1, -2},
     glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 1, 0)),
     {0.5f, 0, 0.5f, 1},
     {600, 1000}},
};

TEST(CameraMathTest, RayThroughViewportCentreIsTheCameraForward) {
  for (const CameraCase& c : kCameras) {
    SCOPED_TRACE(c.name);
    CameraView camera{.position = c.position, .rotation = c.rotation, .viewport = c.viewport};
    // For the portrait case this is (0.5 + 0.25, 0 + 0.5) of 600 by 1000, the pixel (450, 500).
    const glm::vec2 centre =
        (glm::vec2(c.viewport.x, c.viewport.y) + glm::vec2(c.viewport.z, c.viewport.w) * 0.5f) *
        c.screen;
    const Ray ray = ScreenToRay(camera, centre, c.screen);
    ExpectNear(ray.direction, camera.Forward());
    // Rays start on the near plane, not at the camera's position.
    ExpectNear(ray.origin, camera.position + camera.Forward() * camera.nearPlane);
  }
}

TEST(CameraMathTest, WorldToScreenUndoesScreenToRay) {
  // Off-centre points, different in x and y, so that swapped or mirrored axes cannot pass.
  const glm::vec2 shares[] = {{0.1f, 0.1f}, {0.9f, 0.2f}, {0.3f, 0.95f}};
  for (const CameraCase& c : kCameras) {
    SCOPED_TRACE(c.name);
    CameraView camera{.position = c.position, .rotation = c.rotation, .viewport = c.viewport};
    for (glm::vec2 share : shares) {
      const glm::vec2 point =
          (glm::vec2(c.viewport.x, c.viewport.y) + glm::vec2(c.viewport.z, c.viewport.w) * share) *
          c.screen;
      const Ray ray = ScreenToRay(camera, point, c.screen);
      // The distance of 25 is arbitrary: every point along the ray should land on the pixel it
      // came from.
      const glm::vec3 screen = WorldToScreen(camera, ray.origin + ray.direction * 25.0f, c.screen);
      EXPECT_NEAR(screen.x, point.x, 0.05f);
      EXPECT_NEAR(screen.y, point.y, 0.05f);
      EXPECT_GT(screen.z, 0.0f);
    }
  }
}

TEST(CameraMathTest, PointsBehindTheCameraHaveNegativeDepth) {
  CameraView camera;
  EXPECT_LT(WorldToScreen(camera, {0, 0, -5}, {100, 100}).z, 0.0f);
  // A right-hand point lands right of centre: x right, z forward.
  EXPECT_GT(WorldToScreen(camera, {1, 0, 5}, {100, 100}).x, 50.0f);
  // Screen y grows upwards, so a point above the axis lands over 50, the middle of 100.
  EXPECT_GT(WorldToScreen(camera, {0, 1, 5}, {100, 100}).y, 50.0f);
}

}  // namespace
}  // namespace fl
