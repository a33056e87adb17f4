#pragma once
// The per-camera values that the world passes share.

#include "platform/render/camera_view.h"

#include <glm/glm.hpp>

namespace fl {

struct CameraUniforms {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 fogColor{0.0f};
  glm::vec2 fog{0.0f};  // start, end

  static CameraUniforms Of(const CameraView& camera, float aspect);
};

}  // namespace fl
