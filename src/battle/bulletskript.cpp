/*
 * Does all its work in one pass over the objects carrying enemyTag, so the shot does not follow a
 * target that moves on afterwards.
 */
#include "battle/bulletskript.h"

#include <limits>

#include "platform/core/world.h"

void bulletskript::Register(fl::TypeTable& table) {
  table.Type<bulletskript>("bulletskript")
      .Field("enemyTag", &bulletskript::enemyTag)
      .Field("dohlednost", &bulletskript::dohlednost);
}

void bulletskript::FirstFrame() {
  const fl::Vec3 here = object().position();
  fl::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (fl::SceneObject* candidate : world().FindAllWithTag(enemyTag)) {
    const float d = glm::distance(here, candidate->position());
    if (d < best) {
      best = d;
      nearest = candidate;
    }
  }
  // With no candidate nearest stays null and the shot remains where it was spawned.
  if (nearest && best <= dohlednost) object().set_position(nearest->position());
  world().Destroy(&object(), 1.0f);
}
