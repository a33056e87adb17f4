/*
 * Keeps an entry for each registered collider in step with the collision world and turns that
 * world's reports into calls on behaviours. At a fixed step, Sync pushes changed poses, shapes,
 * layers and trigger flags, then Step yields overlap events that Deliver hands to both objects.
 * The collision world is given a packed handle for each collider, and events and ray hits are
 * resolved through it before a pointer is used. AfterFixedStep and Forget share the set of open
 * pairs, so an exit that Forget has dealt with is not delivered again.
 */
#include "platform/scene_physics/collision_service.h"

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_service.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/collider.h"
#include "platform/scene_physics/physics.h"

namespace fl {
namespace {

// A collider's user value is its handle, so a freed collider resolves to nothing.
std::uint64_t UserOf(const Collider& collider) {
  const HandleTable::Id id = collider.handle_id();
  // The index fills the high half and the generation the low half: index 5, generation 2 gives
  // 0x0000000500000002. ResolveUser must split it the same way.
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

Collider* ResolveUser(std::uint64_t user) {
  const HandleTable::Id id{static_cast<std::uint32_t>(user >> 32),
                           static_cast<std::uint32_t>(user)};
  void* target = HandleTable::Resolve(id);
  // A void pointer carries no type, so the cast goes through Tracked first; the second cast can
  // then adjust the address to the Collider.
  return target ? static_cast<Collider*>(static_cast<Tracked*>(target)) : nullptr;
}

std::uint64_t PairKey(ColliderId a, ColliderId b) {
  // Ordering the ids makes the key independent of who is named first: (7, 3) and (3, 7) both put 3
  // in the high half and 7 in the low half.
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

}  // namespace

CollisionService::CollisionService(World& world)
    : world_(world), input_(world.Service<InputService>()) {}

ColliderDesc CollisionService::Describe(const Collider& collider) const {
  const SceneObject& object = collider.object();
  ColliderDesc desc;
  desc.shape = collider.Shape();
  desc.pose.position = object.position();
  desc.pose.rotation = object.rotation();
  desc.pose.scale = object.lossy_scale();
  desc.layer = object.layer();
  desc.trigger = collider.is_trigger;
  desc.user = UserOf(collider);
  return desc;
}

// The first call adds the collider to the world; later calls only switch its existing entry back
// on. If Add fails, id_ stays kNoCollider, so Unregister and Forget do nothing and the next
// Register tries again.
void CollisionService::Register(Collider& collider) {
  if (collider.id_ == kNoCollider) {
    const ColliderDesc desc = Describe(collider);
    const ColliderId id = collisions_.Add(desc);
    if (id == kNoCollider) return;  // the world logged why
    collider.id_ = id;
    collider.slot_ = entries_.size();
    entries_.push_back({&collider, id, true, desc});
    return;
  }
  Entry& entry = entries_[collider.slot_];
  entry.enabled = true;
  // AfterFixedStep skips disabled entries, so the placed values may be stale; syncing before
  // SetEnabled keeps the collider from coming back at its old pose.
  Sync(entry);
  collisions_.SetEnabled(entry.id, true);
}

// Keeps the id, the entry and any open pairs, so the next step can still report the exits and
// Register can reuse the entry.
void CollisionService::Unregister(Collider& collider) {
  if (collider.id_ == kNoCollider) return;
  entries_[collider.slot_].enabled = false;
  collisions_.SetEnabled(collider.id_, false);
}

void CollisionService::Forget(Collider& collider) {
  const ColliderId id = collider.id_;
  if (id == kNoCollider) return;
  collisions_.Remove(id);
  // The last entry fills the gap, so removal needs no shifting, and its collider must learn the
  // new slot. With three entries, forgetting slot 0 moves slot 2 there and sets that collider's
  // slot_ to 0. Forgetting the last one just copies it onto itself.
  Entry& last = entries_.back();
  last.collider->slot_ = collider.slot_;
  entries_[collider.slot_] = last;
  entries_.pop_back();
  collider.id_ = kNoCollider;

  // Partners are collected first because erasing inside the loop would invalidate its iterator.
  // All pairs are then erased before the first delivery, so behaviours run with the set already up
  // to date.
  std::vector<ColliderId> partners;
  for (const std::uint64_t key : open_pairs_) {
    const auto a = static_cast<ColliderId>(key >> 32);
    const auto b = static_cast<ColliderId>(key);
    if (a == id || b == id) partners.push_back(a == id ? b : a);
  }
  for (const ColliderId partner : partners) open_pairs_.erase(PairKey(id, partner));
  for (const ColliderId partner : partners) {
    Collider* other = FindById(partner);
    if (!other || other->object().destroying()) continue;
    // AfterFixedStep records pairs on one object too, though it never delivers them, so they have
    // to be filtered out here as well.
    if (&other->object() == &collider.object()) continue;
    Deliver(*other, collider, TriggerPhase::kExit);
  }
}

Collider* CollisionService::FindById(ColliderId id) const {
  for (const Entry& entry : entries_) {
    if (entry.id == id) return entry.collider;
  }
  return nullptr;
}

// Sends only what differs from the values last handed over. For pose, shape and layer, the stored
// copy changes only when the collision world accepts the new value, so a refused one is tried
// again at the next sync.
void CollisionService::Sync(Entry& entry) {
  const Collider& collider = *entry.collider;
  const SceneObject& object = collider.object();
  ColliderPose pose;
  pose.position = object.position();
  pose.rotation = object.rotation();
  pose.scale = object.lossy_scale();
  if (!(pose == entry.placed.pose) && collisions_.SetPose(entry.id, pose)) {
    entry.placed.pose = pose;
  }
  const ColliderShape shape = collider.Shape();
  if (!(shape == entry.placed.shape) && collisions_.SetShape(entry.id, shape)) {
    entry.placed.shape = shape;
  }
  if (object.layer() != entry.placed.layer && collisions_.SetLayer(entry.id, object.layer())) {
    entry.placed.layer = object.layer();
  }
  if (collider.is_trigger != entry.placed.trigger) {
    collisions_.SetTrigger(entry.id, collider.is_trigger);
    entry.placed.trigger = collider.is_trigger;
  }
}

void CollisionService::Deliver(Collider& self, Collider& other, TriggerPhase phase) const {
  const SceneObject& object = self.object();
  const std::size_t count = object.behaviours().size();  // added during delivery wait
  // Behaviours may change the list while it is walked, so it is indexed afresh each time and
  // checked against both the starting count and the current size.
  for (std::size_t i = 0; i < count && i < object.behaviours().size(); ++i) {
    Behaviour& behaviour = *object.behaviours()[i];
    if (!behaviour.running()) continue;
    switch (phase) {
      case TriggerPhase::kEnter:
        behaviour.TriggerEnter(other);
        break;
      case TriggerPhase::kStay:
        behaviour.TriggerStay(other);
        break;
      case TriggerPhase::kExit:
        behaviour.TriggerExit(other);
        break;
    }
  }
}

void CollisionService::AfterFixedStep() {
  // Syncing comes before Step so that overlaps are tested at the objects' present poses.
  for (Entry& entry : entries_) {
    if (entry.enabled) Sync(entry);
  }
  const std::vector<TriggerEvent>& events = collisions_.Step();
  for (const TriggerEvent& event : events) {
    const std::uint64_t key = PairKey(event.a, event.b);
    if (event.phase == TriggerPhase::kEnter) {
      // The set is updated before the colliders are resolved, so it follows the world's pairs even
      // when an event ends up undelivered.
      open_pairs_.insert(key);
    } else if (event.phase == TriggerPhase::kExit && open_pairs_.erase(key) == 0) {
      continue;  // already reported when one side was destroyed
    }
    Collider* a = ResolveUser(event.user_a);
    Collider* b = ResolveUser(event.user_b);
    if (!a || !b || &a->object() == &b->object()) continue;
    Deliver(*a, *b, event.phase);
    Deliver(*b, *a, event.phase);
  }
}

std::optional<PhysicsHit> CollisionService::RayCast(Vec3 origin, Vec3 direction, float length,
                                                    std::uint32_t layer_mask) const {
  const std::optional<RayHit> hit = collisions_.RayCast(origin, direction, length, layer_mask);
  if (!hit) return std::nullopt;
  Collider* collider = ResolveUser(hit->user);
  // A hit whose handle no longer resolves counts as a miss; no second ray is cast for a collider
  // behind it.
  if (!collider) return std::nullopt;
  return PhysicsHit{collider, &collider->object(), hit->point, hit->distance, hit->normal};
}

void CollisionService::DispatchPointer() {
  const InputState& state = input_.state();
  if (!state.PointerPressed() || input_.PointerBlocked(state.PointerPosition())) return;
  const Camera* camera = Camera::Main(world_);
  if (!camera) return;
  const Ray ray = camera->ScreenRay(state.PointerPosition());
  const std::optional<PhysicsHit> hit =
      RayCast(ray.origin, ray.direction, camera->far_clip, Physics::DefaultLayers());
  if (!hit) return;
  SceneObject& object = *hit->object;
  const std::size_t count = object.behaviours().size();
  for (std::size_t i = 0; i < count && i < object.behaviours().size(); ++i) {
    Behaviour& behaviour = *object.behaviours()[i];
    if (behaviour.running()) behaviour.Tapped();
  }
}

}  // namespace fl
