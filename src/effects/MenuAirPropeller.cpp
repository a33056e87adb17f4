/*
 * Moves its object along z and spins the propeller on every update, until the removal scheduled on
 * the first frame.
 */
#include "effects/MenuAirPropeller.h"

#include "platform/core/time.h"
#include "platform/core/world.h"

void MenuAirPropeller::Register(fl::TypeTable& table) {
  table.Type<MenuAirPropeller>("MenuAirPropeller").Field("propeller", &MenuAirPropeller::propeller);
}

namespace {

constexpr float kLifetime = 30.0f;
constexpr float kPropellerDegreesPerSecond = 1500.0f;
constexpr float kSpeed = 21.0f;

}  // namespace

void MenuAirPropeller::FirstFrame() {
  // At 21 units per second the flight covers about 630 units before the object goes.
  world().Destroy(&object(), kLifetime);
}

void MenuAirPropeller::EveryFrame() {
  const float dt = fl::Time::Delta();
  if (propeller) propeller->Rotate(fl::Vec3(0.0f, kPropellerDegreesPerSecond * dt, 0.0f));
  object().Translate(fl::Vec3(0.0f, 0.0f, kSpeed * dt));
}
