#pragma once
// Keeps its object across scene loads.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class Ddolscript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void Created() override;
};
