#pragma once
// Bloom, colour grading and vignette over what the camera on this object draws. Disabling or
// destroying the component turns them off.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace fl {

class TypeTable;
struct PostProcessSettings;

class PostProcessing : public Behaviour {
 public:
  static void Register(TypeTable& table);

  float bloomThreshold = 0.75f;
  float bloomStrength = 0.35f;
  float contrast = 1.06f;
  float saturation = 1.1f;
  Vec3 tint{1.03f, 1.0f, 0.95f};
  float vignette = 0.35f;  // 0 = none

  PostProcessSettings Settings() const;
};

}  // namespace fl
