#pragma once
// A battlefield's navigation: the mesh built from walkable geometry, obstacles that carve it
// while enabled, and the agents that walk it. Single-threaded, no wall clock: the same calls
// give the same motion every run. Failures come back as a NavStatus, never as a crash.

#include "platform/nav/detour_handles.h"
#include "platform/nav/nav_config.h"
#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_mesh_search.h"
#include "platform/nav/nav_obstacle_set.h"
#include "platform/nav/nav_types.h"
#include "platform/nav/tile_cache_hooks.h"
#include "platform/nav/walkable_geometry.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace fl {

class NavWorld {
 public:
  NavWorld() = default;
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // Builds the mesh, dropping any earlier mesh, agents and obstacles. A failure is logged with
  // its reason and leaves the world unbuilt.
  NavStatus Build(const WalkableGeometry& geometry, const NavConfig& config);
  // Why Build would refuse the geometry and config before voxelizing anything, or "": the
  // data validator asks this of every ground it finds.
  static std::string BuildProblem(const WalkableGeometry& geometry, const NavConfig& config);
  bool Built() const { return built_; }

  // Carves queued obstacle changes (at most one tile per call) and advances every agent by dt
  // seconds. Call once per frame.
  void Update(float dt);

  // The nearest walkable point to any world point.
  std::optional<glm::vec3> NearestPoint(glm::vec3 point) const;

  // Obstacles block the mesh, widened by the agent radius, from the Update that carves them.
  // The shape must reach down to the ground it stands on.
  NavResult<NavObstacleId> AddObstacle(const NavCylinder& cylinder, bool enabled = true);
  NavResult<NavObstacleId> AddObstacle(const NavBox& box, bool enabled = true);
  NavStatus RemoveObstacle(NavObstacleId id);
  NavStatus SetObstacleEnabled(NavObstacleId id, bool enabled);
  // True when every obstacle change so far is carved into the mesh.
  bool ObstaclesUpToDate() const { return obstacles_.UpToDate(); }

  // The agent starts at the nearest walkable point to `position`, facing +z.
  NavResult<NavAgentId> AddAgent(glm::vec3 position, const NavAgentParams& params);
  // The agent's body stays where it stood; only navigation forgets it.
  NavStatus RemoveAgent(NavAgentId id);
  bool HasAgent(NavAgentId id) const { return Built() && crowd_.Contains(id); }

  // Walks toward the nearest walkable point to `point`; an unreachable goal leads to the nearest
  // reachable point.
  NavStatus SetDestination(NavAgentId id, glm::vec3 point);
  // Top speed in m/s; 0 halts (after decelerating), 0.0001 practically halts.
  NavStatus SetSpeed(NavAgentId id, float speed);
  NavStatus SetAngularSpeed(NavAgentId id, float degreesPerSecond);
  NavStatus SetParams(NavAgentId id, const NavAgentParams& params);
  // Replaces the current velocity; steering then accelerates back toward the path.
  NavStatus SetVelocity(NavAgentId id, glm::vec3 velocity);
  // Turns the agent's facing, e.g. after game code rotated the object that carries it.
  NavStatus SetFacing(NavAgentId id, float yawDegrees);
  // Moves the agent at once to the nearest walkable point to `position`, keeping its goal.
  NavStatus Warp(NavAgentId id, glm::vec3 position);

  // Readers; an unknown id reads as zero, false or the default parameters.
  NavAgentParams Params(NavAgentId id) const;
  glm::vec3 Position(NavAgentId id) const;
  glm::vec3 Velocity(NavAgentId id) const;
  // Yaw in [0, 360): 0 = +z, 90 = +x.
  float FacingDegrees(NavAgentId id) const;
  // The snapped goal of the last SetDestination.
  glm::vec3 Destination(NavAgentId id) const;
  bool HasPath(NavAgentId id) const;
  bool PathPending(NavAgentId id) const;
  // The path ends short of the goal because the goal is out of reach.
  bool PathIsPartial(NavAgentId id) const;
  // Within the stopping distance (at least 0.1 m) of the end of its path; it then stops.
  bool Reached(NavAgentId id) const;
  // Along the path, in metres; 0 without a destination.
  float RemainingDistance(NavAgentId id) const;

 private:
  // The voxel grid a build lays over the geometry, and why it cannot be built ("" if it can).
  struct Grid {
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    int tilesX = 0;
    int tilesZ = 0;
    long long maxTiles = 0;
    std::string problem;
  };
  static Grid GridOf(const WalkableGeometry& geometry, const NavConfig& config);
  NavStatus BuildTiles(const WalkableGeometry& geometry, const NavConfig& config);
  NavStatus Fail(NavStatus status, std::string_view why);

  StoredLayerCopy layerCopy_;
  WalkablePolygonFlags polygonFlags_;
  dtTileCacheAlloc cacheAlloc_;
  NavMeshHandle mesh_;
  TileCacheHandle cache_;
  NavMeshSearch search_;
  NavObstacleSet obstacles_;
  NavCrowd crowd_;
  bool built_ = false;
};

}  // namespace fl
