/*
 * Moves its object by 0.5 units a second, scaled by the frame's time so that the pace does not
 * depend on the frame rate.
 */
#include "battle/basicsoldier.h"

#include "battle/gamecontrols.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace {
constexpr float kWalkSpeed = 0.5f;
}

void basicsoldier::EveryFrame() {
  if (gamecontrols::paused) return;
  object().Translate(fl::Vec3{0.0f, 0.0f, kWalkSpeed * fl::Time::Delta()}, fl::Space::kSelf);
}

void basicsoldier::Register(fl::TypeTable& table) {
  table.Type<basicsoldier>("basicsoldier");
}
