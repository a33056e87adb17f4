#pragma once
// One laid-out object of an interface tree, with what its canvas groups say about it.

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace fl {

struct UiElement {
  SceneObject* object = nullptr;
  UiRect* rect = nullptr;  // the nearest rectangle at or above the object
  Canvas* canvas = nullptr;
  float alpha = 1.0f;  // product of the groups above
  bool blocks = true;  // every group above blocks touches
};

}  // namespace fl
