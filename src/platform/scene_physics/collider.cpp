/*
 * Passes a collider's life events on to the collision service, which keeps the record of active
 * colliders.
 */
#include "platform/scene_physics/collider.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/scene_physics/collision_service.h"

namespace fl {

void Collider::BecameActive() {
  world().Service<CollisionService>().Register(*this);
}

void Collider::Disabled() {
  // The service is looked up and may be absent, in which case nothing needs undoing.
  if (auto* service = world().FindService<CollisionService>()) service->Unregister(*this);
}

void Collider::Destroyed() {
  if (auto* service = world().FindService<CollisionService>()) service->Forget(*this);
}

}  // namespace fl
