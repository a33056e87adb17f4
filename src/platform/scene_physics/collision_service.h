#pragma once
// Runs the world's collider components: places them from their objects at every fixed step,
// reports trigger overlaps to behaviours and casts rays; taps on colliders come from here.
//
// After each fixed step every running behaviour of both objects of a pair, at least one of
// them a trigger, gets TriggerEnter, TriggerStay or TriggerExit with the other collider.
// Two colliders on the same object never report each other. When the other side goes away:
// - deactivated object or disabled collider: the collider leaves the overlap tests at once;
//   at the next fixed step the partner gets TriggerExit with it (it still exists); its own
//   object's behaviours get nothing while they do not run;
// - destroyed object or collider: at the end of the frame, while it is removed and its
//   object still exists, each surviving partner that runs gets TriggerExit with it at once;
//   the dying side gets nothing, and the next step reports nothing more for those pairs.
// A collider reference passed to a moment is valid for the whole call.
//
// Taps (DispatchPointer): when the primary pointer goes down this frame outside any
// touch-blocking interface element, the main camera's ray through it (up to the camera's far
// clip, default layers) picks the nearest collider, and every running behaviour of that
// collider's object gets Tapped.

#include "platform/core/world.h"
#include "platform/physics/collision_layers.h"
#include "platform/physics/collision_world.h"
#include "platform/scene_physics/physics_hit.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace fl {

class Collider;
class InputService;

class CollisionService final : public WorldService {
 public:
  explicit CollisionService(World& world);

  // The layer interaction matrix; layers that stop interacting end their pairs.
  const CollisionLayers& layers() const { return collisions_.Layers(); }
  void SetLayers(const CollisionLayers& layers) { collisions_.SetLayers(layers); }

  std::optional<PhysicsHit> RayCast(Vec3 origin, Vec3 direction, float length,
                                    std::uint32_t layer_mask) const;

  // Called by Collider's moments.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(Collider& collider);

  void AfterFixedStep() override;
  void DispatchPointer() override;

 private:
  struct Entry {
    Collider* collider;
    ColliderId id;
    bool enabled;
    ColliderDesc placed;  // as last handed to the collision world
  };

  ColliderDesc Describe(const Collider& collider) const;
  void Sync(Entry& entry);
  void Deliver(Collider& self, Collider& other, TriggerPhase phase) const;
  Collider* FindById(ColliderId id) const;

  World& world_;
  InputService& input_;
  CollisionWorld collisions_;
  std::vector<Entry> entries_;
  std::unordered_set<std::uint64_t> open_pairs_;  // reported entered, not yet exited
};

}  // namespace fl
