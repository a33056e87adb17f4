#pragma once
// The base of the collider components: a volume on a scene object that takes part in
// trigger reports and ray casts while the component runs. Its pose is the object's, its
// layer the object's layer; the collision service picks up changes at every fixed step.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/physics/collider_desc.h"
#include "platform/physics/collider_shape.h"

#include <cstddef>

namespace fl {

class Collider : public Behaviour {
 public:
  Vec3 center{0.0f};  // in the object's local space
  bool is_trigger = false;

  virtual ColliderShape Shape() const = 0;

  void BecameActive() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  friend class CollisionService;
  ColliderId id_ = kNoCollider;
  std::size_t slot_ = 0;
};

}  // namespace fl
