/*
 * Adds velocity times frame time to the position each frame, so the speed does not depend on the
 * frame rate: 6 m per second over 0.5 s moves 3 m.
 */
#include "effects/MoveObject.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"

void MoveObject::Register(fl::TypeTable& table) {
  table.Type<MoveObject>("MoveObject")
      .Field("_Axes", &MoveObject::_Axes)
      .Field("_Translate", &MoveObject::_Translate);
}

void MoveObject::EveryFrame() {
  const fl::Vec3 step = _Axes * fl::Time::Delta();
  if (_Translate) {
    object().Translate(step);
  } else {
    object().set_position(object().position() + step);
  }
}
