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
  bool Touches(glm::vec3 centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace fl
