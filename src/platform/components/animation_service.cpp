/*
 * Parses each animation set on first request and hands out the same shared copy afterwards.
 * Components join once and have no call to leave: Advance first drops the entries whose component
 * is gone, then moves the animators, then the vertex animations.
 */
#include "platform/components/animation_service.h"

#include "platform/anim/animation_set_parser.h"
#include "platform/components/animator_component.h"
#include "platform/components/data_folder.h"
#include "platform/components/vertex_animation.h"
#include "platform/core/log.h"

namespace fl {

std::shared_ptr<const AnimationSet> AnimationService::Set(std::string_view name) {
  if (auto it = sets_.find(name); it != sets_.end()) return it->second;
  std::shared_ptr<const AnimationSet> set;
  AnimationSetParser parser;
  if (auto parsed = parser.Load(AssetFile("animations", name, ".json"))) {
    set = std::make_shared<const AnimationSet>(std::move(*parsed));
  } else {
    log::Error("animation \"{}\": {}", name, parser.error());
  }
  // A failed load is stored as null too, so later calls neither parse nor log the broken file
  // again.
  sets_.emplace(std::string(name), set);
  return set;
}

void AnimationService::Join(AnimatorComponent& animator) {
  animators_.Add(&animator);
}

void AnimationService::Join(VertexAnimation& animation) {
  vertex_animations_.emplace_back(&animation);
}

void AnimationService::Advance(float delta) {
  animators_.RemoveGone();
  std::erase_if(vertex_animations_, [](const Ref<VertexAnimation>& v) { return !v; });
  // Events may spawn animated objects; those join at the end and start next frame.
  const std::size_t animators = animators_.size();
  // With 3 animators at the start, one joined by an event gets index 3 and waits.
  for (std::size_t i = 0; i < animators; ++i) {
    AnimatorComponent* a = animators_[i];
    if (a && a->running()) a->Advance(delta);
  }
  for (const auto& v : vertex_animations_) {
    if (v->running()) v->Advance(delta);
  }
}

}  // namespace fl
