#pragma once
// A health bar above the object, in the world, always facing the camera.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace fl {

class TypeTable;

class HealthBarDisplay final : public Behaviour {
 public:
  static void Register(TypeTable& table);

  float fill = 1.0f;              // [Limit: 0 … 1]
  Vec3 offset{0.0f, 2.0f, 0.0f};  // [Units: wu] from the object, in the world
  Vec2 size{1.0f, 0.12f};
  Vec4 fillColor{0.25f, 0.85f, 0.3f, 1.0f};
  Vec4 backColor{0.15f, 0.05f, 0.05f, 0.8f};
};

}  // namespace fl
