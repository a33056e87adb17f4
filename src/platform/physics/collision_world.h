#pragma once
// Colliders, trigger overlap reports and ray casts. No dynamics: owners place colliders, the
// world only tells what overlaps and what a ray meets. Deterministic and headless.
//
// Per fixed step the owner sets the pose of every collider that moved, then calls Step().
//
// Trigger events. Only pairs in which at least one collider is a trigger and whose layers
// interact are tracked; two solid colliders never produce events and are dropped before any
// exact test. Each Step compares the pairs that overlap now with those that overlapped at the
// previous Step:
// - enter on the first Step a pair overlaps (also for a collider created already overlapping),
//   stay on every later Step while it still does, exit on the first Step it no longer does;
// - only the state at each Step counts: leaving and coming back between two Steps is a stay;
// - disabling a collider, removing it, turning it into a solid one, moving it to another layer
//   or switching its layers' interaction off ends its pairs: exit on the next Step, delivered
//   like any other. Disabling and re-enabling between two Steps while still overlapping is a
//   stay; re-enabling later gives a new enter;
// - a removed collider's exits still carry its id and the user value it had when removed, so
//   the partner learns who left. The world never reads user values, so that value may refer to
//   something already gone: store stable handles in it. Ids are never reused. A removed
//   collider gets no further events of its own.

#include "platform/physics/collider_desc.h"
#include "platform/physics/collision_layers.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/trigger_event.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fl {

class CollisionWorld {
 public:
  CollisionWorld();
  ~CollisionWorld();
  CollisionWorld(const CollisionWorld&) = delete;
  CollisionWorld& operator=(const CollisionWorld&) = delete;

  // kNoCollider (and an error in the log) if the layer is out of range or a size or the pose
  // is not finite or a size is negative.
  ColliderId Add(const ColliderDesc& desc);
  // False for an unknown id. Its open pairs exit on the next Step.
  bool Remove(ColliderId id);
  bool Contains(ColliderId id) const;

  // The setters return false, changing nothing, for an unknown id or an invalid value
  // (a pose that is not finite or has a zero rotation; a layer out of range).
  bool SetPose(ColliderId id, const ColliderPose& pose);
  // Invalid: a size that is not finite or is negative.
  bool SetShape(ColliderId id, const ColliderShape& shape);
  bool SetEnabled(ColliderId id, bool enabled);
  bool SetTrigger(ColliderId id, bool trigger);
  bool SetLayer(ColliderId id, int layer);
  bool SetUser(ColliderId id, std::uint64_t user);

  const CollisionLayers& Layers() const;
  // Takes effect for every collider at once; pairs whose layers stop interacting exit.
  void SetLayers(const CollisionLayers& layers);

  // This step's events: enters, then stays, then exits, each ordered by (a, b).
  // The reference stays valid until the next Step.
  const std::vector<TriggerEvent>& Step();

  // The nearest enabled collider on layers in `layer_mask` met by the ray within `max_length`
  // world units, or none; sees poses set since the last Step. `direction` need not be unit
  // length; a zero direction or a length that is not positive meets nothing. A collider that
  // contains the origin is not met (a ray from inside leaves it unhit).
  std::optional<RayHit> RayCast(glm::vec3 origin, glm::vec3 direction, float max_length,
                                std::uint32_t layer_mask = kAllLayers,
                                TriggerHits triggers = TriggerHits::kInclude) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fl
