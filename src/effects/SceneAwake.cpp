/*
 * Activates the direct children from a copied list, so a child that changes the hierarchy cannot
 * invalidate the loop's iterators.
 */
#include "effects/SceneAwake.h"

#include <vector>

#include "platform/core/scene_object.h"

void SceneAwake::Register(fl::TypeTable& table) {
  table.Type<SceneAwake>("SceneAwake");
}

void SceneAwake::Created() {
  const std::vector<fl::SceneObject*> children = object().children();
  for (fl::SceneObject* child : children) child->SetActive(true);
}
