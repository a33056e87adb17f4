#pragma once
// Internal to the physics layer: the broadphase test that keeps only pairs which can report
// trigger events, so solid-vs-solid pairs never reach the narrowphase.

#include <btBulletCollisionCommon.h>

namespace fl {

// A collision object's user index 2 holds this while it is a trigger.
inline constexpr int kTriggerMark = 1;

// Proxies carry their layer bit as filter group and the layers they interact with as mask.
class TriggerPairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace fl
