#pragma once
// Decoration that walks straight ahead along its own z axis, frozen while paused.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class basicsoldier : public fl::Behaviour {
 public:
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
