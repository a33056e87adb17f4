#pragma once
// Sends its object's sprite drifting away and fading out (a "+10" rising from a flag): the
// object moves at `velocity`, the sprite keeps its opacity for the first half of its life and
// fades to nothing by `lifetime`.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace fl {

class SpriteRenderer;
class TypeTable;

class SpriteDrift : public Behaviour {
 public:
  static void Register(TypeTable& table);

  Vec3 velocity{0.0f, 1.2f, 0.0f};  // [Units: wu per second]
  float lifetime = 1.4f;            // [Units: seconds] [Limit: > 0] until fully faded

  void FirstFrame() override;
  void EveryFrame() override;

 private:
  Ref<SpriteRenderer> sprite_;
  float age_ = 0.0f;
  float alpha_ = 1.0f;
};

}  // namespace fl
