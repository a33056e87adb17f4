#pragma once
// An upright capsule collider; height is the full length including both caps.

#include "platform/scene_physics/collider.h"

namespace fl {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;

  ColliderShape Shape() const override { return CapsuleShape{center, radius, height}; }
};

}  // namespace fl
