#pragma once
// Internal to the physics layer: a collider's volume placed in the world, with the scale
// already applied. Trigger tests and the Bullet volume for rays are both made from it.

#include "platform/physics/collider_pose.h"
#include "platform/physics/collider_shape.h"

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace fl {

struct WorldVolume {
  enum class Kind { kBox, kSphere, kCapsule };
  Kind kind = Kind::kSphere;
  glm::vec3 centre{0.0f};
  glm::mat3 axes{1.0f};          // the collider's local axes as columns; a capsule runs along [1]
  glm::vec3 half_extents{0.0f};  // box only
  float radius = 0.0f;           // sphere and capsule
  float half_length = 0.0f;      // capsule: half the straight part between the caps

  bool SameSize(const WorldVolume& other) const {
    return half_extents == other.half_extents && radius == other.radius &&
           half_length == other.half_length;
  }
};

// Every size finite and not negative.
bool IsValidShape(const ColliderShape& shape);
// Finite, with a rotation that can be normalized.
bool IsValidPose(const ColliderPose& pose);

// Both arguments must be valid.
WorldVolume PlaceVolume(const ColliderShape& shape, const ColliderPose& pose);

}  // namespace fl
