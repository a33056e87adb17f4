#pragma once
// Ray casts into the current world's colliders, for game code. Rays see collider poses as
// of the last fixed step; colliders that start running since then are seen at once.

#include "platform/core/math.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/physics_hit.h"

#include <cstdint>
#include <optional>

namespace fl {

class Physics {
 public:
  // Every layer but the one named "Ignore Raycast".
  static std::uint32_t DefaultLayers();

  // The nearest running collider (triggers included) on a layer of `layer_mask` within
  // `length` of `origin`; a collider containing the origin is not met.
  static std::optional<PhysicsHit> RayCast(Vec3 origin, Vec3 direction, float length,
                                           std::uint32_t layer_mask = DefaultLayers());

  // The main camera's ray through a screen point; none without a main camera.
  static std::optional<Ray> RayFromCamera(Vec2 screen_point);
};

}  // namespace fl
