#pragma once
// Turns its object steadily about its own axes, paused or not.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

class RotateObject : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Vec3 _Axes{0.0f};  // [Units: degrees per second about x, y, z]

  void EveryFrame() override;
};
