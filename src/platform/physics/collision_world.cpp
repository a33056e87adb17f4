/*
 * Keeps colliders in a Bullet collision world, reports trigger overlaps and answers ray casts.
 * Each change to a collider is passed on to Bullet at once, so rays see it immediately, while
 * overlaps are gathered only in Step. There Bullet's broadphase supplies candidate pairs, an exact
 * volume test confirms them, and the tracker turns the confirmed list into events. Bullet stores
 * raw pointers to the collider objects, so their addresses must stay fixed and each must leave the
 * world before it is destroyed.
 */
#include "platform/physics/collision_world.h"

#include "platform/core/log.h"
#include "platform/physics/bullet_shape.h"
#include "platform/physics/trigger_pair_filter.h"
#include "platform/physics/trigger_tracker.h"
#include "platform/physics/volume_overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <unordered_map>

namespace fl {
namespace {

bool IsFinite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

btVector3 ToBullet(glm::vec3 v) {
  return btVector3(v.x, v.y, v.z);
}
glm::vec3 FromBullet(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}

// Lives behind a unique_ptr because Bullet points at `object`, and its user pointer points back
// here. `shape` is declared before `object`, so it outlives the object that refers to it.
struct Collider {
  ColliderId id = kNoCollider;
  ColliderDesc desc;
  WorldVolume volume;
  std::unique_ptr<btConvexInternalShape> shape;  // made from `volume`, for rays
  btCollisionObject object;
  bool in_world = false;
};

// Goes from proxy to collision object to the collider set as its user pointer in Add; it works
// only for objects set up there.
const Collider& ColliderOf(const btBroadphaseProxy* proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return *static_cast<const Collider*>(object->getUserPointer());
}

ColliderId IdOf(const btCollisionObject* object) {
  return static_cast<ColliderId>(object->getUserIndex());
}

// Nearest hit among the layers of a mask, optionally skipping triggers.
class MaskedNearestRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  MaskedNearestRay(const btVector3& from, const btVector3& to, std::uint32_t mask,
                   TriggerHits triggers)
      : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {
    // Bullet casts rays at convex shapes with its sub-simplex method unless this flag selects the
    // GJK one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Replaces Bullet's own group and mask test, so the layer interaction matrix has no say in rays.
  // A collider on layer 3 has group 1 << 3 = 8 and is tested when the mask contains that bit.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask_) == 0) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return triggers_ == TriggerHits::kInclude || object->getUserIndex2() != kTriggerMark;
  }

 private:
  std::uint32_t mask_;
  TriggerHits triggers_;
};

// Pairs are tested here, never by Bullet's contact generation, so its pools of contact
// manifolds and pair algorithms stay empty: small ones spare every world 4 MiB to clear.
btDefaultCollisionConstructionInfo SmallContactPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 16;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

}  // namespace

// Member order matters: the filter, configuration, dispatcher and broadphase come before `world`,
// which uses them, and so are destroyed after it.
struct CollisionWorld::Impl {
  TriggerPairFilter filter;
  btDefaultCollisionConfiguration config{SmallContactPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  CollisionLayers layers;
  std::unordered_map<ColliderId, std::unique_ptr<Collider>> colliders;
  // User values of colliders removed since the last Step, for their exit events.
  std::unordered_map<ColliderId, std::uint64_t> departed;
  // Starts one past kNoCollider, so a real collider never gets the id that means none.
  ColliderId next_id = kNoCollider + 1;
  TriggerTracker tracker;
  std::vector<ColliderPair> overlapping;
  std::vector<TriggerEvent> events;

  Impl() {
    // With a callback set, Bullet asks it about each new pair instead of comparing groups and
    // masks itself.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Stretches a moving collider's box in the tree ahead of its motion, so steady movement needs
    // fewer tree updates. The looser boxes do no harm, as pairs get an exact test later.
    broadphase.setVelocityPrediction(0.5f);
  }

  ~Impl() {
    // `colliders` is destroyed before `world`, so without this Bullet would clean up through
    // pointers to freed objects.
    for (auto& [id, collider] : colliders) Withdraw(*collider);
  }

  Collider* Find(ColliderId id) {
    const auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
  }

  // Looks among the living first, then among those removed since the last Step; an id found in
  // neither gives 0.
  std::uint64_t UserOf(ColliderId id) const {
    if (const auto it = colliders.find(id); it != colliders.end()) return it->second->desc.user;
    const auto it = departed.find(id);
    return it == departed.end() ? 0 : it->second;
  }

  void Insert(Collider& collider) {
    const int layer = collider.desc.layer;
    // The mark is set before the object enters, since Bullet may filter pairs as soon as it is
    // added.
    collider.object.setUserIndex2(collider.desc.trigger ? kTriggerMark : 0);
    // Group and mask are fixed on entry: layer 5 becomes group 32. A later change of layer or
    // matrix takes effect only by entering again.
    world.addCollisionObject(&collider.object, static_cast<int>(1u << layer),
                             static_cast<int>(layers.Mask(layer)));
    collider.in_world = true;
  }

  // Does nothing for a collider that is already out, so callers need not check for disabled ones.
  // Leaving also drops its cached pairs.
  void Withdraw(Collider& collider) {
    if (!collider.in_world) return;
    world.removeCollisionObject(&collider.object);
    collider.in_world = false;
  }

  // Re-enters the broadphase so that pairs are filtered again with the current flags.
  void Refilter(Collider& collider) {
    if (!collider.in_world) return;
    Withdraw(collider);
    Insert(collider);
  }

  void Place(Collider& collider) {
    const WorldVolume volume = PlaceVolume(collider.desc.shape, collider.desc.pose);
    // Moving or turning keeps the Bullet shape; only a new size, or the first call, builds
    // another.
    if (!collider.shape || !volume.SameSize(collider.volume)) {
      auto shape = MakeBulletShape(volume);
      // The object is switched to the new shape before the old one is freed by the move below, so
      // it never points at a deleted shape.
      collider.object.setCollisionShape(shape.get());
      collider.shape = std::move(shape);
    }
    collider.volume = volume;
    collider.object.setWorldTransform(BulletTransform(volume));
    // Step asks only for pairs and does not refresh boxes, so it has to happen here. A disabled
    // collider has no proxy to update; Insert computes its box on entry.
    if (collider.in_world) world.updateSingleAabb(&collider.object);
  }

  // The broadphase keeps only pairs that can report; each gets the exact test.
  void CollectOverlaps() {
    world.computeOverlappingPairs();
    overlapping.clear();
    const auto& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      const Collider& a = ColliderOf(pairs[i].m_pProxy0);
      const Collider& b = ColliderOf(pairs[i].m_pProxy1);
      // Broadphase boxes can meet while the volumes are apart, as with two spheres near each
      // other's box corners.
      if (VolumesOverlap(a.volume, b.volume)) overlapping.push_back({a.id, b.id});
    }
  }
};

CollisionWorld::CollisionWorld() : impl_(std::make_unique<Impl>()) {}
CollisionWorld::~CollisionWorld() = default;

// All checks come before an id is taken, so a refused collider leaves no trace but the log line.
ColliderId CollisionWorld::Add(const ColliderDesc& desc) {
  if (!CollisionLayers::IsValid(desc.layer)) {
    log::Error("collider not created: layer {} is outside 0 ... {}", desc.layer, kLayerCount - 1);
    return kNoCollider;
  }
  if (!IsValidShape(desc.shape)) {
    log::Error("collider not created: its sizes must be finite and not negative");
    return kNoCollider;
  }
  if (!IsValidPose(desc.pose)) {
    log::Error("collider not created: its pose must be finite with a non-zero rotation");
    return kNoCollider;
  }
  auto collider = std::make_unique<Collider>();
  collider->id = impl_->next_id++;
  collider->desc = desc;
  collider->object.setUserIndex(static_cast<int>(collider->id));
  collider->object.setUserPointer(collider.get());
  collider->object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
  collider->object.setActivationState(DISABLE_DEACTIVATION);
  // Placing comes before inserting because Bullet needs the shape and transform to compute the box
  // on entry.
  impl_->Place(*collider);
  if (desc.enabled) impl_->Insert(*collider);
  const ColliderId id = collider->id;
  // Moving the unique_ptr leaves the collider at the same address, so the pointers given to Bullet
  // stay good.
  impl_->colliders.emplace(id, std::move(collider));
  return id;
}

bool CollisionWorld::Remove(ColliderId id) {
  Collider* collider = impl_->Find(id);
  if (!collider) return false;
  impl_->Withdraw(*collider);
  // Saved before the erase destroys it, so the next Step can still put the user value into events
  // naming this id.
  impl_->departed[id] = collider->desc.user;
  impl_->colliders.erase(id);
  return true;
}

bool CollisionWorld::Contains(ColliderId id) const {
  return impl_->colliders.contains(id);
}

// A refused pose leaves the old one in place. Disabled colliders can be moved too and reappear at
// their latest pose.
bool CollisionWorld::SetPose(ColliderId id, const ColliderPose& pose) {
  Collider* collider = impl_->Find(id);
  if (!collider || !IsValidPose(pose)) return false;
  collider->desc.pose = pose;
  impl_->Place(*collider);
  return true;
}

bool CollisionWorld::SetShape(ColliderId id, const ColliderShape& shape) {
  Collider* collider = impl_->Find(id);
  if (!collider || !IsValidShape(shape)) return false;
  collider->desc.shape = shape;
  impl_->Place(*collider);
  return true;
}

// Disabling keeps the id, description and shape and only takes the object out of Bullet, so its
// pairs are missing from the next Step.
bool CollisionWorld::SetEnabled(ColliderId id, bool enabled) {
  Collider* collider = impl_->Find(id);
  if (!collider) return false;
  if (collider->desc.enabled == enabled) return true;
  collider->desc.enabled = enabled;
  if (enabled) {
    impl_->Insert(*collider);
  } else {
    impl_->Withdraw(*collider);
  }
  return true;
}

bool CollisionWorld::SetTrigger(ColliderId id, bool trigger) {
  Collider* collider = impl_->Find(id);
  if (!collider) return false;
  if (collider->desc.trigger == trigger) return true;
  collider->desc.trigger = trigger;
  // Cached pairs were filtered under the old mark; entering again sets the new one and has them
  // judged afresh.
  impl_->Refilter(*collider);
  return true;
}

bool CollisionWorld::SetLayer(ColliderId id, int layer) {
  Collider* collider = impl_->Find(id);
  if (!collider || !CollisionLayers::IsValid(layer)) return false;
  if (collider->desc.layer == layer) return true;
  collider->desc.layer = layer;
  impl_->Refilter(*collider);
  return true;
}

bool CollisionWorld::SetUser(ColliderId id, std::uint64_t user) {
  Collider* collider = impl_->Find(id);
  if (!collider) return false;
  // Events and hits look this up when they are made, so they carry the latest value, even for
  // overlaps that began earlier.
  collider->desc.user = user;
  return true;
}

const CollisionLayers& CollisionWorld::Layers() const {
  return impl_->layers;
}

void CollisionWorld::SetLayers(const CollisionLayers& layers) {
  // The comparison covers names as well as the matrix, so a mere renaming also refilters each
  // collider.
  if (impl_->layers == layers) return;
  // Stored before the loop because Insert reads the masks from here.
  impl_->layers = layers;
  for (auto& [id, collider] : impl_->colliders) impl_->Refilter(*collider);
}

// The returned list is refilled by the next Step, so a caller that needs it longer must copy it.
const std::vector<TriggerEvent>& CollisionWorld::Step() {
  impl_->CollectOverlaps();
  impl_->tracker.Advance(impl_->overlapping, impl_->events);
  for (auto& event : impl_->events) {
    event.user_a = impl_->UserOf(event.a);
    event.user_b = impl_->UserOf(event.b);
  }
  // Cleared only after the user values are filled in; earlier, removed colliders would be reported
  // with 0.
  impl_->departed.clear();
  return impl_->events;
}

std::optional<RayHit> CollisionWorld::RayCast(glm::vec3 origin, glm::vec3 direction,
                                              float max_length, std::uint32_t layer_mask,
                                              TriggerHits triggers) const {
  // The direction may have any non-zero length: (0, 0, 4) with max_length 10 ends 10 along z, not
  // 40.
  const float direction_length = glm::length(direction);
  if (!IsFinite(origin) || !std::isfinite(direction_length) || direction_length <= 0.0f ||
      !std::isfinite(max_length) || max_length <= 0.0f) {
    return std::nullopt;
  }
  const glm::vec3 end = origin + direction / direction_length * max_length;
  MaskedNearestRay nearest(ToBullet(origin), ToBullet(end), layer_mask, triggers);
  impl_->world.rayTest(ToBullet(origin), ToBullet(end), nearest);
  if (!nearest.hasHit()) return std::nullopt;
  RayHit hit;
  hit.collider = IdOf(nearest.m_collisionObject);
  hit.user = impl_->UserOf(hit.collider);
  hit.point = FromBullet(nearest.m_hitPointWorld);
  // Bullet reports a fraction of the ray: 0.25 of a ray 20 long is a distance of 5.
  hit.distance = nearest.m_closestHitFraction * max_length;
  hit.normal = glm::normalize(FromBullet(nearest.m_hitNormalWorld));
  return hit;
}

}  // namespace fl
