#pragma once
// Where a rectangle's children are laid out: a local box [min, min + size] and the map from
// local units to canvas space (screen pixels on a screen canvas): origin + scale * local.

#include "platform/core/math.h"

namespace fl {

struct UiFrame {
  Vec2 origin{0.0f};
  Vec2 scale{1.0f};
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  Vec2 ToCanvas(Vec2 local) const { return origin + scale * local; }
};

}  // namespace fl
