/*
 * Keeps the state wanted for each obstacle apart from what is carved into the tile cache, and
 * works off the difference through a queue. Add, Remove and SetEnabled only change records and
 * queue ids; Apply hands the changes to the cache in order and gives it one update. upToDate_
 * drops to false with each queued change and returns to true once the queue is empty and the cache
 * reports no work left.
 */
#include "platform/nav/nav_obstacle_set.h"

#include <DetourTileCacheBuilder.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace fl {

namespace {

struct Footprint {
  float min[3];
  float max[3];
};

// The same bounds the tile cache uses to pick the tiles an obstacle touches.
Footprint BoundsOf(const NavObstacleSet::Shape& shape) {
  if (const auto* c = std::get_if<NavCylinder>(&shape)) {
    return {{c->base.x - c->radius, c->base.y, c->base.z - c->radius},
            {c->base.x + c->radius, c->base.y + c->height, c->base.z + c->radius}};
  }
  const auto& b = std::get<NavBox>(shape);
  // 1.41 is about the square root of 2, the reach of a square's corner, so the yaw can be ignored:
  // half extents of 2 and 1 give 2.82.
  const float reach = 1.41f * std::max(b.halfExtents.x, b.halfExtents.z);
  return {{b.center.x - reach, b.center.y - b.halfExtents.y, b.center.z - reach},
          {b.center.x + reach, b.center.y + b.halfExtents.y, b.center.z + reach}};
}

// The comparisons are false for NaN and the isfinite sums catch infinities, so sizes must be
// positive and finite.
bool ValidShape(const NavObstacleSet::Shape& shape) {
  if (const auto* c = std::get_if<NavCylinder>(&shape)) {
    return std::isfinite(c->base.x + c->base.y + c->base.z) && c->radius > 0.0f &&
           c->height > 0.0f && std::isfinite(c->radius + c->height);
  }
  const auto& b = std::get<NavBox>(shape);
  return std::isfinite(b.center.x + b.center.y + b.center.z + b.yawDegrees) &&
         b.halfExtents.x > 0.0f && b.halfExtents.y > 0.0f && b.halfExtents.z > 0.0f &&
         std::isfinite(b.halfExtents.x + b.halfExtents.y + b.halfExtents.z);
}

}  // namespace

// Forgets the records without asking a cache to remove anything, which suits a cache that is being
// replaced. lastId_ counts on, so earlier ids stay unknown.
void NavObstacleSet::Reset(float inflate, int capacity) {
  obstacles_.clear();
  queued_.clear();
  inflate_ = inflate;
  capacity_ = capacity;
  upToDate_ = true;
}

// Widens sideways only and leaves the height alone: a cylinder of radius 1 with an inflation of
// 0.4 becomes 1.4 wide from its axis.
NavObstacleSet::Shape NavObstacleSet::Inflated(const Shape& shape) const {
  if (const auto* c = std::get_if<NavCylinder>(&shape)) {
    NavCylinder wide = *c;
    wide.radius += inflate_;
    return wide;
  }
  NavBox wide = std::get<NavBox>(shape);
  wide.halfExtents.x += inflate_;
  wide.halfExtents.z += inflate_;
  return wide;
}

NavResult<NavObstacleId> NavObstacleSet::Add(const Shape& shape, bool enabled,
                                             const dtTileCache& cache) {
  if (!ValidShape(shape)) return {NavStatus::kInvalidArgument};
  // Removed obstacles still count here until Apply has erased them.
  if (static_cast<int>(obstacles_.size()) >= capacity_) return {NavStatus::kFull};
  // The cache silently carves only the first few tiles of a larger obstacle.
  const Shape wide = Inflated(shape);
  const Footprint bounds = BoundsOf(wide);
  dtCompressedTileRef touched[DT_MAX_TOUCHED_TILES + 1];
  int count = 0;
  // Asks for one tile more than the limit, because a count capped at the limit itself could not
  // reveal an overflow.
  cache.queryTiles(bounds.min, bounds.max, touched, &count, DT_MAX_TOUCHED_TILES + 1);
  if (count > DT_MAX_TOUCHED_TILES) return {NavStatus::kTooLarge};

  const std::uint32_t id = ++lastId_;
  obstacles_.emplace(id, Obstacle{wide, enabled, false, 0});
  // A disabled obstacle is checked and stored, but there is nothing to carve until SetEnabled
  // turns it on.
  if (enabled) {
    queued_.push_back(id);
    upToDate_ = false;
  }
  return {NavStatus::kOk, NavObstacleId{id}};
}

NavStatus NavObstacleSet::Remove(NavObstacleId id) {
  const auto it = obstacles_.find(static_cast<std::uint32_t>(id));
  if (it == obstacles_.end() || it->second.removed) return NavStatus::kUnknownId;
  // The record has to outlive this call, since it holds the reference Apply needs to take the
  // obstacle out of the cache. Until then the flag makes the id read as unknown.
  it->second.removed = true;
  it->second.wanted = false;
  queued_.push_back(it->first);
  upToDate_ = false;
  return NavStatus::kOk;
}

NavStatus NavObstacleSet::SetEnabled(NavObstacleId id, bool enabled) {
  const auto it = obstacles_.find(static_cast<std::uint32_t>(id));
  if (it == obstacles_.end() || it->second.removed) return NavStatus::kUnknownId;
  if (it->second.wanted != enabled) {
    it->second.wanted = enabled;
    // Switching off and on again before Apply queues the id twice, which is harmless because Push
    // acts only where wanted and carved differ.
    queued_.push_back(it->first);
    upToDate_ = false;
  }
  return NavStatus::kOk;
}

bool NavObstacleSet::Contains(NavObstacleId id) const {
  const auto it = obstacles_.find(static_cast<std::uint32_t>(id));
  return it != obstacles_.end() && !it->second.removed;
}

// Brings the cache in line with one record, where carved 0 means the cache holds nothing for it.
// False means the cache refused the request and the change is still to be made.
bool NavObstacleSet::Push(Obstacle& obstacle, dtTileCache& cache) {
  if (obstacle.wanted && obstacle.carved == 0) {
    dtStatus status;
    if (const auto* c = std::get_if<NavCylinder>(&obstacle.shape)) {
      status = cache.addObstacle(&c->base.x, c->radius, c->height, &obstacle.carved);
    } else {
      const auto& b = std::get<NavBox>(obstacle.shape);
      status = cache.addBoxObstacle(&b.center.x, &b.halfExtents.x, glm::radians(b.yawDegrees),
                                    &obstacle.carved);
    }
    if (dtStatusFailed(status)) {
      obstacle.carved = 0;
      return false;
    }
  } else if (!obstacle.wanted && obstacle.carved != 0) {
    if (dtStatusFailed(cache.removeObstacle(obstacle.carved))) return false;
    obstacle.carved = 0;
  }
  return true;
}

void NavObstacleSet::Apply(dtTileCache& cache, dtNavMesh& mesh) {
  while (!queued_.empty()) {
    const auto it = obstacles_.find(queued_.front());
    // An id can be queued more than once: disabling and then removing an obstacle queues it twice,
    // the first entry erases the record and the second finds none.
    if (it != obstacles_.end()) {
      // Stopping before the pop keeps the refused id at the front, so the next Apply retries it
      // and the order holds.
      if (!Push(it->second, cache)) break;
      if (it->second.removed) obstacles_.erase(it);
    }
    queued_.pop_front();
  }
  bool cacheDone = true;
  // One update may leave tiles still to rebuild, which cacheDone reports, so Apply has to be
  // called repeatedly until the set is up to date.
  cache.update(0.0f, &mesh, &cacheDone);
  upToDate_ = cacheDone && queued_.empty();
}

}  // namespace fl
