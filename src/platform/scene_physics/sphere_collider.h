#pragma once
// A sphere collider; the object's largest scale axis stretches the radius.

#include "platform/scene_physics/collider.h"

namespace fl {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape Shape() const override { return SphereShape{center, radius}; }
};

}  // namespace fl
