#pragma once
// Keeps an interface element under the pointer, after every frame's updates.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class JumpToMousePosition : public fl::Behaviour {
 public:
  void AfterFrame() override;

  static void Register(fl::TypeTable& table);
};
