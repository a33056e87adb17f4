#pragma once
// One change (or continuation) of an overlap between two colliders, at least one a trigger.

#include "platform/physics/collider_desc.h"

#include <cstdint>

namespace fl {

enum class TriggerPhase { kEnter, kStay, kExit };

// One event per pair, not one per side: the owner hands it to both colliders, each with the
// other one. Always a < b.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::kEnter;
  ColliderId a = kNoCollider;
  ColliderId b = kNoCollider;
  std::uint64_t user_a = 0;
  std::uint64_t user_b = 0;

  bool operator==(const TriggerEvent&) const = default;
};

}  // namespace fl
