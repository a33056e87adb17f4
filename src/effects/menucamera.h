#pragma once
// The main menu's camera, turning slowly about its own y axis.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class menucamera : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void EveryFrame() override;
};
