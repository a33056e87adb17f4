/*
 * Turns elapsed seconds into an entry of the frame sequence: Advance moves the clock, and
 * CurrentFrame and finished derive their answers from it.
 */
#include "platform/anim/vertex_animation_player.h"

#include <algorithm>
#include <cmath>

namespace fl {

VertexAnimationPlayer::VertexAnimationPlayer(std::vector<int> frames, float frames_per_second,
                                             bool looping)
    : frames_(std::move(frames)),
      frames_per_second_(std::max(frames_per_second, 1e-3f)),
      looping_(looping) {}

void VertexAnimationPlayer::Advance(float dt) {
  if (freeze_all || frames_.empty()) return;
  time_ += dt;
  // Keep the clock within one cycle so long sessions do not lose precision.
  const double cycle = static_cast<double>(frames_.size()) / frames_per_second_;
  // A non-looping clock is left to run past the end, which finished() relies on.
  if (looping_) time_ = std::fmod(time_, cycle);
}

int VertexAnimationPlayer::CurrentFrame() const {
  if (frames_.empty()) return -1;
  const auto count = static_cast<long long>(frames_.size());
  long long index = static_cast<long long>(std::floor(time_ * frames_per_second_));
  // With 3 frames at 10 per second, 0.25 s gives index 2; a non-looping sequence then stays there,
  // while a looping one wraps to 0.
  index = looping_ ? index % count : std::min(index, count - 1);
  return frames_[static_cast<std::size_t>(index)];
}

bool VertexAnimationPlayer::finished() const {
  return !looping_ && time_ * frames_per_second_ >= static_cast<double>(frames_.size());
}

}  // namespace fl
