#pragma once
// A free-flying camera for looking around a scene: keys move it, the mouse turns it and the
// wheel changes its field of view. It ignores the pause.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class cameraMovements : public fl::Behaviour {
 public:
  float speedKey = 50.0f;
  float speedMouse = 50.0f;

  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
