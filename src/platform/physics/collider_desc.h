#pragma once
// Everything needed to create a collider.

#include "platform/physics/collider_pose.h"
#include "platform/physics/collider_shape.h"

#include <cstdint>

namespace fl {

// Ids are never reused within a world, so an id named in an exit event cannot be mistaken
// for a collider created later.
using ColliderId = std::uint32_t;
inline constexpr ColliderId kNoCollider = 0;

struct ColliderDesc {
  ColliderShape shape = BoxShape{};
  ColliderPose pose;
  int layer = 0;           // [Limit: 0 ... 31]
  bool trigger = false;    // reports enter / stay / exit instead of being solid
  bool enabled = true;     // a disabled collider overlaps nothing and is never hit
  std::uint64_t user = 0;  // the owner's value, handed back in events and hits; never read
};

}  // namespace fl
