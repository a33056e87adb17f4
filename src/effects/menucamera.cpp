/*
 * Adds a frame's share of a constant yaw; at 3.5 degrees per second a full turn takes about 103
 * seconds.
 */
#include "effects/menucamera.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"

void menucamera::Register(fl::TypeTable& table) {
  table.Type<menucamera>("menucamera");
}

namespace {

constexpr float kDegreesPerSecond = 3.5f;

}  // namespace

void menucamera::EveryFrame() {
  object().Rotate(fl::Vec3(0.0f, kDegreesPerSecond * fl::Time::Delta(), 0.0f));
}
