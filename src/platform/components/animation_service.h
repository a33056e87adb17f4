#pragma once
// Loads animation files once ("animation/NAME" is animations/NAME.json) and each frame moves
// every running animator and vertex animation on.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_set.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace fl {

class AnimatorComponent;
class VertexAnimation;

class AnimationService : public WorldService {
 public:
  explicit AnimationService(World&) {}

  void Advance(float delta) override;

  // Null (logged once) when the file is missing or broken.
  std::shared_ptr<const AnimationSet> Set(std::string_view name);

  void Join(AnimatorComponent& animator);
  void Join(VertexAnimation& animation);

 private:
  std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> sets_;
  WatchedRefs<AnimatorComponent> animators_;
  std::vector<Ref<VertexAnimation>> vertex_animations_;
};

}  // namespace fl
