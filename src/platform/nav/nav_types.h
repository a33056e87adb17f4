#pragma once
// Plain values shared by the navigation world, its agents and its obstacles.
// World space: y up, left-handed, metres. Yaw in degrees, 0 = +z, +90 = +x (clockwise from above).

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace fl {

enum class NavStatus {
  kOk,
  kNotBuilt,         // the world has no mesh yet (or its build failed)
  kInvalidArgument,  // a value outside its documented limits
  kBuildFailed,      // the mesh could not be built; the log says why
  kNoMeshNearby,     // no walkable ground to snap the point to
  kUnknownId,        // the agent or obstacle does not exist (any more)
  kFull,             // the agent or obstacle limit of the config is reached
  kTooLarge,         // an obstacle spans more tiles than one obstacle may carve
};

std::string_view ToString(NavStatus status);

template <typename T>
struct NavResult {
  NavStatus status = NavStatus::kOk;
  T value{};
  bool ok() const { return status == NavStatus::kOk; }
};

// Ids are never reused within one world; kNone is never handed out.
enum class NavAgentId : std::uint32_t { kNone = 0 };
enum class NavObstacleId : std::uint32_t { kNone = 0 };

struct NavAgentParams {
  float speed = 3.5f;  // top speed [Limit: >= 0] [Units: m/s]
  float angularSpeedDegrees =
      120.0f;  // how fast the facing turns toward the velocity [Limit: >= 0] [Units: deg/s]
  float acceleration = 8.0f;  // [Limit: >= 0] [Units: m/s²]
  float stoppingDistance =
      0.0f;             // the agent stops this far before its goal [Limit: >= 0] [Units: m]
  float radius = 0.5f;  // body used to keep agents apart [Limit: 0 < r <=
                        // NavConfig::maxAgentRadius] [Units: m]
  float height = 2.0f;  // [Limit: > 0] [Units: m]
};

// An upright cylinder standing on `base` (its bottom centre).
struct NavCylinder {
  glm::vec3 base{0.0f};
  float radius = 0.5f;  // [Limit: > 0] [Units: m]
  float height = 2.0f;  // [Limit: > 0] [Units: m]
};

// A box turned about the y axis.
struct NavBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};  // in the box's own axes [Limit: each > 0] [Units: m]
  float yawDegrees = 0.0f;
};

}  // namespace fl
