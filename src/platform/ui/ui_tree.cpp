/*
 * Flattens the active canvases into one list, parents before children, and answers hit tests by
 * walking that list backwards. Build starts at the root canvases, and Visit recurses, handing down
 * frame, opacity and touch blocking. Hit reads what the last Build left, so an out-of-date list
 * gives out-of-date answers.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace fl {
namespace {

bool TakesPointer(const SceneObject& object) {
  const UiImage* image = object.Get<UiImage>();
  if (image && image->enabled() && image->raycastTarget) return true;
  const UiLabel* label = object.Get<UiLabel>();
  return label && label->enabled() && label->raycastTarget;
}

}  // namespace

void UiTree::Build(World& world, Vec2 screen) {
  elements_.clear();
  std::vector<Canvas*> canvases;
  world.ForEachRunning<Canvas>([&canvases](Canvas& c) {
    const SceneObject* parent = c.object().parent();
    // Visit reaches a nested canvas from the one above it; listing it here too would add its
    // elements twice.
    if (c.object().destroying() || (parent && parent->GetInParents<Canvas>())) return;
    canvases.push_back(&c);
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : canvases) Visit(c->object(), c->RootFrame(screen), nullptr, *c, 1.0f, true);
}

void UiTree::Visit(SceneObject& object, const UiFrame& parent_frame, UiRect* parent_rect,
                   Canvas& canvas, float alpha, bool blocks) {
  if (!object.active_in_hierarchy() || object.destroying()) return;
  // Groups combine downwards: alpha 0.5 inside 0.5 gives 0.25, and once a group lets touches
  // through, no group below it can block them again.
  for (const CanvasGroup* g : object.GetAll<CanvasGroup>()) {
    if (!g->enabled()) continue;
    alpha *= g->alpha;
    blocks = blocks && g->blocksTouches;
  }
  UiRect* rect = object.Get<UiRect>();
  UiFrame frame = parent_frame;
  if (rect) {
    rect->LayOut(parent_frame);
    frame = rect->frame();
  } else {
    // Without a rectangle of its own, the object is listed and hit-tested with the nearest one
    // above.
    rect = parent_rect;
  }
  if (rect) elements_.push_back({&object, rect, &canvas, alpha, blocks});
  for (SceneObject* child : object.children()) Visit(*child, frame, rect, canvas, alpha, blocks);
}

const UiElement* UiTree::Hit(Vec2 point) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (it->canvas->worldSpace || !it->blocks) continue;
    if (it->rect->Contains(point) && TakesPointer(*it->object)) return &*it;
  }
  return nullptr;
}

}  // namespace fl
