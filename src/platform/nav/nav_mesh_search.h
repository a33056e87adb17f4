#pragma once
// Point queries on the navigation mesh: snapping any world point to the nearest walkable point,
// and measuring the length of a path along a polygon corridor.

#include "platform/nav/detour_handles.h"

#include <glm/vec3.hpp>

#include <optional>
#include <span>

namespace fl {

struct MeshPoint {
  dtPolyRef polygon = 0;
  glm::vec3 position{0.0f};
};

class NavMeshSearch {
 public:
  // `boundsMin`/`boundsMax` enclose the mesh; `nearRadius` is the first search radius [m].
  bool Init(const dtNavMesh& mesh, glm::vec3 boundsMin, glm::vec3 boundsMax, float nearRadius);

  // The nearest walkable point to any world point, however far off the mesh it lies.
  std::optional<MeshPoint> Nearest(glm::vec3 point) const;

  // Length of the straightened path from `start` to `end` through `corridor`.
  float PathLength(glm::vec3 start, glm::vec3 end, std::span<const dtPolyRef> corridor) const;

  const dtQueryFilter& Filter() const { return filter_; }

 private:
  NavQueryHandle query_;
  dtQueryFilter filter_;
  glm::vec3 boundsMin_{0.0f};
  glm::vec3 boundsMax_{0.0f};
  float nearRadius_ = 1.0f;
};

}  // namespace fl
