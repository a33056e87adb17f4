/*
 * Schedules the removal of the box collider and the rigid body alone, so the object itself stays;
 * either component may be absent.
 */
#include "battle/ExplozeDestroyTrigger.h"

#include "platform/core/world.h"

void ExplozeDestroyTrigger::Register(fl::TypeTable& table) {
  table.Type<ExplozeDestroyTrigger>("ExplozeDestroyTrigger")
      .Field("caszniceni", &ExplozeDestroyTrigger::caszniceni);
}

void ExplozeDestroyTrigger::Created() {
  trig = object().Get<fl::BoxCollider>();
  rb = object().Get<fl::RigidBody>();
  if (trig) world().Destroy(trig.get(), caszniceni);
  if (rb) world().Destroy(rb.get(), caszniceni);
}
