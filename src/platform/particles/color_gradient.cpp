/*
 * Walks the sorted keys to the first one at or after t and blends towards it from its predecessor.
 */
#include "platform/particles/color_gradient.h"

namespace fl {

glm::vec4 ColorGradient::At(float t) const {
  if (keys_.empty()) return glm::vec4(1.0f);
  if (t <= keys_.front().t) return keys_.front().color;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t <= b.t) {
      const float span = b.t - a.t;
      // Keys at 0.2 and 0.6 with t = 0.3 give weight 0.25.
      return span > 0.0f ? glm::mix(a.color, b.color, (t - a.t) / span) : b.color;
    }
  }
  return keys_.back().color;
}

}  // namespace fl
