/*
 * Finds the closest unit in one pass over squared distances, which rank like real ones and need no
 * square root.
 */
#include "battle/unit_positions.h"

#include <limits>

const fl::Vec3 UnitPositions::kNowhere{std::numeric_limits<float>::infinity()};

int UnitPositions::Closest(fl::Vec3 from, float& distance_sq) const {
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  const fl::Vec3* at = positions_.data();
  const int count = static_cast<int>(positions_.size());
  for (int i = 0; i < count; ++i) {
    const fl::Vec3 d = at[i] - from;
    const float d_sq = d.x * d.x + d.y * d.y + d.z * d.z;
    // Infinity is not less than infinity, so kNowhere never wins.
    if (d_sq < best) {
      best = d_sq;
      nearest = i;
    }
  }
  distance_sq = best;
  return nearest;
}
