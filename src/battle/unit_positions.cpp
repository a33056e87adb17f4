/*
 * Searches the grid that Refresh last built, where the non-finite kNowhere is left out.
 */
#include "battle/unit_positions.h"

#include <limits>

const fl::Vec3 UnitPositions::kNowhere{std::numeric_limits<float>::infinity()};

int UnitPositions::Closest(fl::Vec3 from, float& distance_sq) const {
  return grid_.Closest(from, distance_sq);
}
