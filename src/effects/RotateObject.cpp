/*
 * Turns the object each frame by its rates times the frame time: 90 degrees per second over 0.5 s
 * gives 45.
 */
#include "effects/RotateObject.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"

void RotateObject::Register(fl::TypeTable& table) {
  table.Type<RotateObject>("RotateObject").Field("_Axes", &RotateObject::_Axes);
}

void RotateObject::EveryFrame() {
  object().Rotate(_Axes * fl::Time::Delta());
}
