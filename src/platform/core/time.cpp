/*
 * Reads and adjusts the clock of whichever world is current, so a world must exist before these
 * functions are called; a negative scale is stored as 0.
 */
#include "platform/core/time.h"

#include "platform/core/world.h"

namespace fl {

float Time::Delta() {
  const Clock& c = World::Current().clock();
  return c.in_fixed_step ? Clock::kFixedStep : c.delta;
}
float Time::UnscaledDelta() {
  return World::Current().clock().unscaled_delta;
}
float Time::Now() {
  return World::Current().clock().time;
}
float Time::Scale() {
  return World::Current().clock().scale;
}
void Time::SetScale(float scale) {
  World::Current().clock().scale = scale < 0.0f ? 0.0f : scale;
}
long Time::Frame() {
  return World::Current().clock().frame;
}

}  // namespace fl
