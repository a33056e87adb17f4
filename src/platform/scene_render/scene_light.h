#pragma once
// The scene's sun and ambient light. The sun shines along the object's forward.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace fl {

class TypeTable;
struct Lighting;

class SceneLight final : public Behaviour {
 public:
  static void Register(TypeTable& table);

  Vec3 color{1.0f, 0.9f, 0.74f};
  float intensity = 1.0f;
  Vec3 ambient{0.3f, 0.31f, 0.34f};
  Vec3 skyTint{0.12f, 0.14f, 0.18f};
  Vec3 groundTint{0.07f, 0.05f, 0.03f};
  float shadowDistance = 40.0f;  // [Units: wu]

  void Apply(Lighting& lighting) const;
};

}  // namespace fl
