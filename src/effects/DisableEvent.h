#pragma once
// Switches its object off when asked (an animation event or a button), or, if so set, when
// the behaviour itself is disabled.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class DisableEvent : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  bool _DisableOnDisable = false;

  void Disabled() override;
  void DisableObject();
};
