#pragma once
// The nearest collider along a ray.

#include "platform/physics/collider_desc.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace fl {

enum class TriggerHits { kInclude, kIgnore };

struct RayHit {
  ColliderId collider = kNoCollider;
  std::uint64_t user = 0;
  glm::vec3 point{0.0f};
  float distance = 0.0f;   // from the ray's origin, in world units
  glm::vec3 normal{0.0f};  // unit length, facing the ray's origin
};

}  // namespace fl
