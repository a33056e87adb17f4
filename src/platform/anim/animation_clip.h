#pragma once
// Keyframed curves for named parts, plus events that name an operation at a clip time.

#include "platform/anim/part_transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <string>
#include <vector>

namespace fl {

struct VectorKey {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

struct RotationKey {
  float time = 0.0f;
  glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

// The curves of one part. An empty curve leaves that channel of the part as it was.
struct PartTrack {
  std::string part;
  std::vector<VectorKey> position;
  std::vector<RotationKey> rotation;
  std::vector<VectorKey> scale;
};

struct ClipEvent {
  float time = 0.0f;
  std::string operation;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  bool looping = false;
  // Additive clips move parts relative to the incoming pose (offset, extra turn, scale factor)
  // instead of setting them, so one clip fits parts whatever their rest transform.
  bool additive = false;
  std::vector<PartTrack> tracks;
  std::vector<ClipEvent> events;  // ascending by time

  // Writes (or for additive clips, adds) the curves at `time` (seconds, clamped to 0 … length)
  // onto `pose`, where `track_parts[i]` is the index in `pose` of tracks[i]'s part, or -1 for
  // a part not posed; parts the clip does not animate, and channels without keys, keep their
  // values.
  void Apply(float time, std::span<const int> track_parts, std::span<PartTransform> pose) const;
};

}  // namespace fl
