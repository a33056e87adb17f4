/*
 * Moves its object at a steady velocity and fades the sprite found on the first frame, scaling
 * from the opacity it had then.
 */
#include "platform/scene_render/sprite_drift.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/type_table.h"
#include "platform/scene_render/sprite_renderer.h"

#include <algorithm>

namespace fl {

void SpriteDrift::Register(TypeTable& table) {
  table.Type<SpriteDrift>("SpriteDrift")
      .Field("velocity", &SpriteDrift::velocity)
      .Field("lifetime", &SpriteDrift::lifetime);
}

void SpriteDrift::FirstFrame() {
  sprite_ = object().Get<SpriteRenderer>();
  if (sprite_) alpha_ = sprite_->color.a;
}

void SpriteDrift::EveryFrame() {
  const float dt = Time::Delta();
  age_ += dt;
  object().set_position(object().position() + velocity * dt);
  if (!sprite_) return;
  // With a lifetime of 1.4 and an age of 1.05, left is 0.25 and opacity is halved; a lifetime of
  // zero or less hides the sprite.
  const float left = lifetime > 0.0f ? 1.0f - age_ / lifetime : 0.0f;
  sprite_->color.a = alpha_ * std::clamp(2.0f * left, 0.0f, 1.0f);
}

}  // namespace fl
