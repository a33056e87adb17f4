/*
 * Gives game code static access to ray casts and the main camera's ray by forwarding to the
 * current world's services.
 */
#include "platform/scene_physics/physics.h"

#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/collision_service.h"

namespace fl {

std::uint32_t Physics::DefaultLayers() {
  const std::optional<int> ignored = Layers::Find("Ignore Raycast");
  // Clears one bit of a full mask: if the name is layer 2, the result is 0xFFFFFFFB. Without such
  // a layer, all 32 bits stay set.
  return ignored ? ~(1u << *ignored) : ~0u;
}

std::optional<PhysicsHit> Physics::RayCast(Vec3 origin, Vec3 direction, float length,
                                           std::uint32_t layer_mask) {
  return World::Current().Service<CollisionService>().RayCast(origin, direction, length,
                                                              layer_mask);
}

std::optional<Ray> Physics::RayFromCamera(Vec2 screen_point) {
  const Camera* camera = Camera::Main(World::Current());
  if (!camera) return std::nullopt;
  return camera->ScreenRay(screen_point);
}

}  // namespace fl
