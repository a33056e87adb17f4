#pragma once
// What a ray met: the collider, its object and where. The pointers stay valid until the
// end of the frame.

#include "platform/core/math.h"

namespace fl {

class Collider;
class SceneObject;

struct PhysicsHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  Vec3 point{0.0f};
  float distance = 0.0f;  // from the ray's origin, world units
  Vec3 normal{0.0f};      // unit length, facing the ray's origin
};

}  // namespace fl
