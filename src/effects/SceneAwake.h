#pragma once
// Switches on every direct child of its object when it is created.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class SceneAwake : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void Created() override;
};
