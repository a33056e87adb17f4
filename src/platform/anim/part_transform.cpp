#include "platform/anim/part_transform.h"

namespace fl {

PartTransform Mix(const PartTransform& a, const PartTransform& b, float t) {
  return {glm::mix(a.position, b.position, t), BlendRotation(a.rotation, b.rotation, t),
          glm::mix(a.scale, b.scale, t)};
}

glm::quat BlendRotation(const glm::quat& a, const glm::quat& b, float t) {
  const float toward = glm::dot(a, b) < 0.0f ? -t : t;
  // With the sign chosen the two lie within 90 degrees in 4D, so the line never passes zero.
  return glm::normalize(a * (1.0f - t) + b * toward);
}

glm::quat RotationFromEulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace fl
