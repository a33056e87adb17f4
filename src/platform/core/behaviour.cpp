/*
 * Forwards a behaviour's timed calls, routines and enabled changes to its world, naming itself as
 * the owner. The world is reached through the object, so the behaviour must be attached before any
 * of these are called.
 */
#include "platform/core/behaviour.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fl {

World& Behaviour::world() const {
  return object_->world();
}

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the world is told, so it sees the new value; setting the same value again tells
  // it nothing.
  enabled_ = enabled;
  world().OnEnabledChanged(*this);
}

void Behaviour::Invoke(std::string_view operation, float delay) {
  world().Invoke(*this, std::string(operation), delay);
}

void Behaviour::InvokeRepeating(std::string_view operation, float first_delay, float period) {
  world().Invoke(*this, std::string(operation), first_delay, period);
}

void Behaviour::CancelInvokes() {
  world().CancelInvokes(*this);
}

bool Behaviour::IsInvoking(std::string_view operation) const {
  return world().IsInvoking(*this, operation);
}

void Behaviour::StartRoutine(Routine routine) {
  world().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutines() {
  world().StopRoutines(*this);
}

}  // namespace fl
