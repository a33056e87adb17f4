#pragma once
// Where the units of one registry list stand, in the list's order, read once a frame and
// again whenever units join or leave: a closest-unit search then looks only at the units
// binned near it instead of following every handle to its object.

#include <vector>

#include "battle/position_grid.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

class UnitPositions {
 public:
  // Where a unit stands for the search: most units are scene roots, whose local position is
  // their world position, which spares the transform walk.
  static fl::Vec3 PlacedAt(const fl::SceneObject& o) {
    return o.parent() ? o.position() : o.local_position();
  }

  // The list changed: the next search reads every position again.
  void Stale() { frame_ = -1; }

  // Reads every unit's position again when `frame` is not the frame last read.
  template <typename Unit>
  void Refresh(const std::vector<fl::Ref<Unit>>& units, long frame) {
    if (frame == frame_ && positions_.size() == units.size()) return;
    frame_ = frame;
    positions_.resize(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
      const Unit* unit = units[i].get();
      positions_[i] = unit ? PlacedAt(unit->object()) : kNowhere;
    }
    grid_.Build(positions_);
  }

  // Index of the closest position to `from` (the first of equals), or -1 when there is none;
  // `distance_sq` is its squared distance, infinite when there is none.
  int Closest(fl::Vec3 from, float& distance_sq) const;

 private:
  // A handle that reads empty stands here, where no search finds it.
  static const fl::Vec3 kNowhere;

  std::vector<fl::Vec3> positions_;
  PositionGrid grid_;
  long frame_ = -1;
};
