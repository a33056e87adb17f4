#pragma once
// The active interface of a world laid out for one screen size, in drawing order: canvases by
// sort order (ties keep world order), each in hierarchy order, so later elements lie on top.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/ui/ui_element.h"

namespace fl {

class UiTree {
 public:
  // Lays out every rectangle under an active root canvas; nested canvases count as part of
  // the canvas above them.
  void Build(World& world, Vec2 screen);

  const std::vector<UiElement>& elements() const { return elements_; }
  // The topmost element of a screen canvas under `point` whose image or label is a raycast
  // target and that no group makes transparent to touches; null when none.
  const UiElement* Hit(Vec2 point) const;

 private:
  void Visit(SceneObject& object, const UiFrame& parent_frame, UiRect* parent_rect, Canvas& canvas,
             float alpha, bool blocks);

  std::vector<UiElement> elements_;
};

}  // namespace fl
