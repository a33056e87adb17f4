#pragma once
// Keeps an explosion's damage volume only for a moment; the visible explosion lives on.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/rigid_body.h"

class ExplozeDestroyTrigger : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void Created() override;

  fl::Ref<fl::BoxCollider> trig;  // found at creation
  fl::Ref<fl::RigidBody> rb;      // found at creation
  float caszniceni = 0.1f;
};
