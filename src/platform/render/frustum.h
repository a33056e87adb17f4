#pragma once
// The six planes of a camera's view volume, for skipping what lies wholly outside it.

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace fl {

// How far m carries a point of a ball of radius 1 from its centre, taken as its longest axis
// column: exact for turns and scales along the axes. (The root of the largest squared length,
// which is the largest length to the bit.)
inline float LongestAxis(const glm::mat4& m) {
  const auto squared = [&m](int axis) {
    const glm::vec3 column(m[axis]);
    return glm::dot(column, column);
  };
  return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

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
