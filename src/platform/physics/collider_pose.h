#pragma once
// Where a collider's owner stands in the world; set by the owner every fixed step.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace fl {

// Scale stretches the shape: a box by each axis, a sphere's radius by the largest axis,
// a capsule's radius by the larger of x and z and its height by y. The sign is ignored.
struct ColliderPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool operator==(const ColliderPose&) const = default;
};

}  // namespace fl
