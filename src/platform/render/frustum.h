#pragma once
// The six planes of a camera's view volume, for skipping what lies wholly outside it.

#include <glm/glm.hpp>

#include <array>

namespace fl {

class Frustum {
 public:
  // From a projection * view matrix (OpenGL clip space).
  static Frustum Of(const glm::mat4& viewProjection);

  // False only when the sphere lies wholly outside; spheres near a corner may pass.
  bool Touches(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : planes_) {
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
  }

 private:
  std::array<glm::vec4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace fl
