/*
 * Walks the sorted keys to the segment holding t and interpolates along it.
 */
#include "platform/particles/size_curve.h"

namespace fl {

float SizeCurve::At(float t) const {
  if (keys_.empty()) return 1.0f;
  if (t <= keys_.front().t) return keys_.front().value;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t <= b.t) {
      const float span = b.t - a.t;
      // Keys (0, 1) and (0.5, 3) give 2 at t = 0.25.
      return span > 0.0f ? a.value + (b.value - a.value) * (t - a.t) / span : b.value;
    }
  }
  return keys_.back().value;
}

}  // namespace fl
