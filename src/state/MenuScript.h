#pragma once
// Holder of the barracks' drag state.

#include "platform/core/behaviour.h"

class MenuScript : public fl::Behaviour {
 public:
  // Unit kind being dragged from an icon to a troop slot.
  static inline int selectedunit = 0;
};
