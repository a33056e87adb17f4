/*
 * Builds the frame player for a mesh sequence from the loaded fields and hands the component to
 * the animation service.
 */
#include "platform/components/vertex_animation.h"

#include <numeric>
#include <vector>

#include "platform/components/animation_service.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {

void VertexAnimation::Register(TypeTable& table) {
  table.Type<VertexAnimation>("VertexAnimation")
      .Field("sequence", &VertexAnimation::sequence_)
      .Field("frameCount", &VertexAnimation::frame_count_)
      .Field("framesPerSecond", &VertexAnimation::frames_per_second_)
      .Field("loop", &VertexAnimation::loop_);
}

void VertexAnimation::Created() {
  // Bad values leave the component without a player and outside the service, whose Advance call
  // would use `player_` untested. A negative count must also stop here, before it is cast to an
  // unsigned size.
  if (frames_per_second_ <= 0.0f || frame_count_ < 0) {
    log::Error("vertex animation on \"{}\": framesPerSecond must be > 0 and frameCount >= 0",
               object().Path());
    return;
  }
  std::vector<int> frames(static_cast<std::size_t>(frame_count_));
  // A frameCount of 4 plays 0, 1, 2, 3; a count of 0 gives an empty list.
  std::iota(frames.begin(), frames.end(), 0);
  player_.emplace(std::move(frames), frames_per_second_, loop_);
  world().Service<AnimationService>().Join(*this);
}

}  // namespace fl
