/*
 * Reads the six planes off the combined matrix and scales them to unit normals, so that Touches
 * compares true distances.
 */
#include "platform/render/frustum.h"

namespace fl {

Frustum Frustum::Of(const glm::mat4& viewProjection) {
  const glm::mat4 m = glm::transpose(viewProjection);  // rows as columns
  Frustum f;
  f.planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (glm::vec4& plane : f.planes_) plane /= glm::length(glm::vec3(plane));
  return f;
}

}  // namespace fl
