#pragma once
// Turns a falling body to the facing its fall was given over the first moment of the fall, so
// the turn reads as the hit spinning the soldier round rather than a jump; then goes.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

namespace fl {
class SceneObject;
}  // namespace fl

class BodyTurn : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);
  // Starts turning the body to `to`; a turn too small to see is left out.
  static void Start(fl::SceneObject& body, fl::Quat to);

  void EveryFrame() override;

  fl::Quat from{1.0f, 0.0f, 0.0f, 0.0f};
  fl::Quat to{1.0f, 0.0f, 0.0f, 0.0f};
  float seconds = 0.25f;

 private:
  float elapsed_ = 0.0f;
};
