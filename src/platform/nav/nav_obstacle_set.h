#pragma once
// Obstacles that carve the navigation mesh while they are enabled. Changes are queued and handed
// to the tile cache in Apply, which rebuilds at most one tile per call, so no single frame pays
// for a whole obstacle change at once.

#include "platform/nav/nav_types.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <variant>

namespace fl {

class NavObstacleSet {
 public:
  using Shape = std::variant<NavCylinder, NavBox>;

  // `inflate` widens every footprint (the agent radius), `capacity` caps obstacles alive at once.
  void Reset(float inflate, int capacity);

  NavResult<NavObstacleId> Add(const Shape& shape, bool enabled, const dtTileCache& cache);
  NavStatus Remove(NavObstacleId id);
  NavStatus SetEnabled(NavObstacleId id, bool enabled);
  bool Contains(NavObstacleId id) const;

  // Hands queued changes to the cache and lets it rebuild one tile.
  void Apply(dtTileCache& cache, dtNavMesh& mesh);
  // True when every change so far is carved into the mesh.
  bool UpToDate() const { return upToDate_; }

 private:
  struct Obstacle {
    Shape shape;
    bool wanted = true;  // enabled and not removed
    bool removed = false;
    dtObstacleRef carved = 0;  // the cache's obstacle while it is handed over
  };

  Shape Inflated(const Shape& shape) const;
  // False when the cache has no room this frame; the change stays queued.
  bool Push(Obstacle& obstacle, dtTileCache& cache);

  std::unordered_map<std::uint32_t, Obstacle> obstacles_;
  std::deque<std::uint32_t> queued_;
  std::uint32_t lastId_ = 0;
  float inflate_ = 0.0f;
  int capacity_ = 0;
  bool upToDate_ = true;
};

}  // namespace fl
