/*
 * Decides, when Bullet's broadphase finds two nearby proxies, whether their pair is kept as a
 * candidate for the exact overlap test.
 */
#include "platform/physics/trigger_pair_filter.h"

namespace fl {
namespace {

bool IsTrigger(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex2() ==
         kTriggerMark;
}

}  // namespace

bool TriggerPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Both directions must agree; one mask that lacks the other's group bit drops the pair.
  const bool layers_interact = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
  return layers_interact && (IsTrigger(a) || IsTrigger(b));
}

}  // namespace fl
