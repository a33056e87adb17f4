/*
 * Turns the object by the frame's share of a fixed rate; no field is registered, so the rate stays
 * at its default.
 */
#include "effects/RotateScript.h"

#include "battle/gamecontrols.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

void RotateScript::Register(fl::TypeTable& table) {
  table.Type<RotateScript>("RotateScript");
}

void RotateScript::EveryFrame() {
  if (gamecontrols::paused) return;
  object().Rotate(fl::Vec3(0.0f, 0.0f, Rychlost * fl::Time::Delta()));
}
