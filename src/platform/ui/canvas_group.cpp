/*
 * Registers the group's fields and decides, by walking up an object's parents, whether buttons
 * there respond.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {

void CanvasGroup::Register(TypeTable& table) {
  table.Type<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("blocksTouches", &CanvasGroup::blocksTouches)
      .Field("interactable", &CanvasGroup::interactable);
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* g : o->GetAll<CanvasGroup>()) {
      // Disabled groups are ignored; a single enabled one that refuses settles it.
      if (g->enabled() && !g->interactable) return false;
    }
  }
  return true;
}

}  // namespace fl
