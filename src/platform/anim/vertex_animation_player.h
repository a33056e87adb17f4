#pragma once
// Steps through a cached sequence of mesh frames at a fixed rate. It holds only indices into a
// frame list that the renderer owns; the mesh data lives there.

#include <vector>

namespace fl {

class VertexAnimationPlayer {
 public:
  // Program-wide: while set, no player advances (the game ties it to its pause flag).
  static inline bool freeze_all = false;

  // `frames`: indices into the frame list, in playing order. `frames_per_second` > 0.
  VertexAnimationPlayer(std::vector<int> frames, float frames_per_second, bool looping = true);

  void Advance(float dt);
  void Restart() { time_ = 0.0; }
  // The frame-list index to show now; -1 when the sequence is empty.
  int CurrentFrame() const;
  bool finished() const;  // a non-looping sequence has shown its last frame for its full time

 private:
  std::vector<int> frames_;
  double frames_per_second_;
  bool looping_;
  double time_ = 0.0;
};

}  // namespace fl
