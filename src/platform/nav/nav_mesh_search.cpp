/*
 * Answers nearest-point and path-length questions through one Detour query object. Init binds it
 * to a mesh, which has to outlive it, and must succeed before either search runs. Nearest widens a
 * search box until it meets walkable ground; PathLength straightens a polygon corridor into corner
 * points and adds up the gaps.
 */
#include "platform/nav/nav_mesh_search.h"

#include "platform/nav/tile_cache_hooks.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace fl {

namespace {

constexpr int kSearchNodes = 2048;
constexpr int kMaxStraightPoints = 256;

}  // namespace

bool NavMeshSearch::Init(const dtNavMesh& mesh, glm::vec3 boundsMin, glm::vec3 boundsMax,
                         float nearRadius) {
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(&mesh, kSearchNodes))) return false;
  filter_.setIncludeFlags(kWalkFlag);
  filter_.setExcludeFlags(0);
  boundsMin_ = boundsMin;
  boundsMax_ = boundsMax;
  nearRadius_ = nearRadius;
  return true;
}

std::optional<MeshPoint> NavMeshSearch::Nearest(glm::vec3 point) const {
  // Far-off points are first pulled onto the mesh's box, then the search widens until it finds
  // ground or covers the whole box.
  const glm::vec3 center = glm::clamp(point, boundsMin_, boundsMax_);
  const glm::vec3 size = boundsMax_ - boundsMin_;
  // For a box 100 m by 20 m and a first radius of 1, widest is 101, so the radii run 1, 2, 4 up to
  // 128 and then the search gives up. The first radius must be above 0, as doubling 0 gets
  // nowhere.
  const float widest = std::max(size.x, size.z) + nearRadius_;
  // The full height is searched from the first pass, so ground far above or below needs no
  // sideways widening.
  const float halfHeight = size.y + nearRadius_;
  for (float radius = nearRadius_;; radius *= 2.0f) {
    const float extents[3] = {radius, halfHeight, radius};
    MeshPoint found;
    // Detour also reports success when the box holds no polygon, leaving the reference at 0, so
    // both are checked.
    if (dtStatusSucceed(query_->findNearestPoly(&center.x, extents, &filter_, &found.polygon,
                                                &found.position.x)) &&
        found.polygon != 0) {
      return found;
    }
    if (radius >= widest) return std::nullopt;
  }
}

float NavMeshSearch::PathLength(glm::vec3 start, glm::vec3 end,
                                std::span<const dtPolyRef> corridor) const {
  if (corridor.empty()) return glm::distance(start, end);
  float points[kMaxStraightPoints * 3];
  int count = 0;
  if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, corridor.data(),
                                              static_cast<int>(corridor.size()), points, nullptr,
                                              nullptr, &count, kMaxStraightPoints)) ||
      count == 0) {
    return glm::distance(start, end);
  }
  float length = 0.0f;
  glm::vec3 previous = start;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 next(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    length += glm::distance(previous, next);
    previous = next;
  }
  // A path longer than the point buffer ends early; finish it in a straight line.
  return length + glm::distance(previous, end);
}

}  // namespace fl
