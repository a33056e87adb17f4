#pragma once
// Turns the set of overlapping pairs found by one step into enter / stay / exit events by
// comparing it with the set of the step before.

#include "platform/physics/trigger_event.h"

#include <vector>

namespace fl {

struct ColliderPair {
  ColliderId a = kNoCollider;
  ColliderId b = kNoCollider;
  auto operator<=>(const ColliderPair&) const = default;
};

class TriggerTracker {
 public:
  // `overlapping` may be in any order, with either id first and with repeats; it is consumed.
  // Replaces `events` with all enters, then all stays, then all exits, each ordered by (a, b).
  // User values are left at 0 for the caller to fill.
  void Advance(std::vector<ColliderPair>& overlapping, std::vector<TriggerEvent>& events);

 private:
  std::vector<ColliderPair> previous_;
  std::vector<ColliderPair> stays_;  // scratch, kept to reuse its memory
  std::vector<ColliderPair> exits_;
};

}  // namespace fl
