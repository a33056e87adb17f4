#pragma once
// One camera of a frame: where it is, what it sees and what it paints behind the scene.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace fl {

enum class CameraBackground {
  kClearColor,   // fill with clearColor
  kSkyGradient,  // skyBottom at the horizon line of the viewport's bottom, skyTop at its top
  kDepthOnly,    // keep the picture of earlier cameras, clear depth only
};

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera looks along its local +z
  float verticalFovDegrees = 60.0f;
  float nearPlane = 0.3f;  // [Units: wu] [Limit: > 0]
  float farPlane = 1000.0f;
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as shares of the screen
  std::uint32_t layerMask = ~0u;               // draws the items whose layer bit is set

  CameraBackground background = CameraBackground::kClearColor;
  glm::vec4 clearColor{0.55f, 0.7f, 0.85f, 1.0f};
  glm::vec3 skyTop{0.38f, 0.58f, 0.82f};
  glm::vec3 skyBottom{0.82f, 0.86f, 0.84f};

  glm::vec3 fogColor{0.78f, 0.82f, 0.84f};
  float fogStart = 0.0f;  // [Units: wu] distance from the camera; fogEnd <= fogStart = no fog
  float fogEnd = 0.0f;

  glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
};

}  // namespace fl
