#pragma once
// A picture (or a plain colour) at the object's position: facing the camera, or lying flat on
// the ground (markers, rings). Alpha in the colour fades it.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/references.h"

namespace fl {

class TypeTable;

class SpriteRenderer final : public Behaviour {
 public:
  static void Register(TypeTable& table);

  AssetRef picture;  // {"asset": "picture/<name>"}; none = solid colour
  Vec4 color{1.0f};
  Vec2 size{1.0f, 1.0f};  // [Units: wu] times the object's scale
  bool flatOnGround = false;
  float rotation = 0.0f;  // degrees about the facing axis
};

}  // namespace fl
