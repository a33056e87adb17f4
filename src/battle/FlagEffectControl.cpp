/*
 * Animates the ring by raising its scale and lowering its opacity every frame, while its removal
 * is scheduled once, in the first frame.
 */
#include "battle/FlagEffectControl.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/scene_render/sprite_renderer.h"

namespace {

constexpr float kLifetime = 2.5f;
constexpr float kGrowth = 2.9f;  // scale per second

}  // namespace

void FlagEffectControl::FirstFrame() {
  world().Destroy(&object(), kLifetime);
  rend = object().Get<fl::SpriteRenderer>();
  // Puts the starting scale and opacity in place without waiting for EveryFrame.
  Apply();
}

void FlagEffectControl::EveryFrame() {
  const float dt = fl::Time::Delta();
  // From the default 0.3 the scale reaches about 7.55 by the end of the 2.5 s.
  scale += kGrowth * dt;
  pruhlednost -= dt;
  Apply();
}

void FlagEffectControl::Apply() {
  if (rend) rend->color.a = pruhlednost;
  object().set_local_scale(fl::Vec3(scale));
}

void FlagEffectControl::Register(fl::TypeTable& table) {
  table.Type<FlagEffectControl>("FlagEffectControl")
      .Field("scale", &FlagEffectControl::scale)
      .Field("pruhlednost", &FlagEffectControl::pruhlednost);
}
