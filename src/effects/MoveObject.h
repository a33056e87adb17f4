#pragma once
// Moves its object at a constant velocity, along its own axes or the world's.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

class MoveObject : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Vec3 _Axes{0.0f};     // [Units: m per second]
  bool _Translate = false;  // along the object's own axes

  void EveryFrame() override;
};
