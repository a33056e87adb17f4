#pragma once
// Marks a surface of the barracks that takes a dropped icon and does nothing with it, so a
// drop there is not taken by whatever lies beneath.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class BarracksUnitDrop : public fl::Behaviour {
 public:
  void Drop(const fl::PointerEvent&) override {}

  static void Register(fl::TypeTable& table);
};
