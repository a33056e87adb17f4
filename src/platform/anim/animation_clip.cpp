/*
 * Samples keyframe curves at one moment and puts the results into a pose. Apply walks the tracks,
 * finds each one's part through the index list, and has Sample blend the two keys around the time.
 * The result then replaces the part's value or, for additive clips, is combined with it.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

namespace fl {
namespace {

// Index of the first key after `time`, or keys.size(); keys are ascending by time.
template <typename Key>
std::size_t KeyAfter(const std::vector<Key>& keys, float time) {
  return static_cast<std::size_t>(
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const Key& key) { return t < key.time; }) -
      keys.begin());
}

// Needs at least one key; outside the keyed range the nearest end value holds. A time equal to a
// key's counts as past it, so `b` is strictly later than `a` and the divisor is above 0. Keys at 1
// and 3 sampled at 1.5 give a fraction of 0.25.
template <typename Key, typename Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
  const std::size_t next = KeyAfter(keys, time);
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  return blend(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace

void AnimationClip::Apply(float time, std::span<const int> track_parts,
                          std::span<PartTransform> pose) const {
  time = std::clamp(time, 0.0f, length);
  const auto mix = [](const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::mix(a, b, t);
  };
  const auto blend_rotation = [](const glm::quat& a, const glm::quat& b, float t) {
    return BlendRotation(a, b, t);
  };
  for (std::size_t t = 0; t < tracks.size() && t < track_parts.size(); ++t) {
    if (track_parts[t] < 0) continue;
    const PartTrack& track = tracks[t];
    PartTransform& part = pose[static_cast<std::size_t>(track_parts[t])];
    if (!track.position.empty()) {
      const glm::vec3 position = Sample(track.position, time, mix);
      part.position = additive ? part.position + position : position;
    }
    if (!track.rotation.empty()) {
      const glm::quat rotation = Sample(track.rotation, time, blend_rotation);
      // The extra turn goes on the right, so it acts in the part's own axes.
      part.rotation = additive ? part.rotation * rotation : rotation;
    }
    if (!track.scale.empty()) {
      const glm::vec3 scale = Sample(track.scale, time, mix);
      part.scale = additive ? part.scale * scale : scale;
    }
  }
}

}  // namespace fl
