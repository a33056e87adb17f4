#pragma once
// A box collider: full edge lengths in the object's local space, scaled with the object.

#include "platform/scene_physics/collider.h"

namespace fl {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};

  ColliderShape Shape() const override { return BoxShape{center, size}; }
};

}  // namespace fl
