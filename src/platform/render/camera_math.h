#pragma once
// Matrices of a camera and the conversions between screen pixels and the world.
// Screen pixels have their origin at the bottom-left corner.

#include "platform/render/camera_view.h"

#include <glm/glm.hpp>

namespace fl {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

glm::mat4 ViewMatrix(const CameraView& camera);
glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect);
// The camera's viewport in screen pixels: x, y, width, height.
glm::vec4 ViewportPixels(const CameraView& camera, glm::vec2 screenSize);

// The ray from the near plane through a screen point.
Ray ScreenToRay(const CameraView& camera, glm::vec2 screenPoint, glm::vec2 screenSize);
// x, y in screen pixels; z = distance in front of the camera (negative behind it).
glm::vec3 WorldToScreen(const CameraView& camera, glm::vec3 world, glm::vec2 screenSize);

}  // namespace fl
