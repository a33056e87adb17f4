/*
 * Takes the six clip planes out of a view-projection matrix and tests spheres against them.
 */
#include "platform/render/frustum.h"

namespace fl {

Frustum Frustum::Of(const glm::mat4& viewProjection) {
  const glm::mat4 m = glm::transpose(viewProjection);  // rows as columns
  Frustum f;
  f.planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // With a unit normal the plane equation gives a distance that can be compared with a radius.
  for (glm::vec4& plane : f.planes_) plane /= glm::length(glm::vec3(plane));
  return f;
}

bool Frustum::Touches(glm::vec3 centre, float radius) const {
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

}  // namespace fl
