#pragma once
// Steps through a cached sequence of mesh frames (`sequence`, drawn by the renderer) at
// `framesPerSecond`. VertexAnimationPlayer::freeze_all holds every one of them still.

#include <optional>
#include <string>

#include "platform/anim/vertex_animation_player.h"
#include "platform/core/behaviour.h"

namespace fl {

class TypeTable;

class VertexAnimation : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void Created() override;

  const std::string& sequence() const { return sequence_; }
  // Index into the sequence's frames; -1 before creation or with no frames.
  int CurrentFrame() const { return player_ ? player_->CurrentFrame() : -1; }

  // For the animation service.
  void Advance(float delta) { player_->Advance(delta); }

 private:
  std::string sequence_;
  int frame_count_ = 0;
  float frames_per_second_ = 30.0f;
  bool loop_ = true;
  std::optional<VertexAnimationPlayer> player_;
};

}  // namespace fl
