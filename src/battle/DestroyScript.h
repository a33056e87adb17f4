#pragma once
// Removes its object a fixed time after its first frame.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class DestroyScript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void FirstFrame() override;

  float caszniceni = 0.0f;  // lifetime in seconds, set by the template
};
