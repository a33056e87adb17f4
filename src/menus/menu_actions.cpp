/*
 * Lets menu code spawn a sound template in the current world and run another object's operation by
 * its registered name. Failures end in the log; only CallOperation also tells its caller.
 */
#include "menus/menu_actions.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"

namespace menu_actions {

void PlaySound(const fl::TemplateRef& sound) {
  if (sound.empty() || !fl::ResourceStore::HasCurrent()) return;
  fl::ResourceStore& store = fl::ResourceStore::Current();
  fl::LoadErrors errors;
  if (const fl::PreparedTree* tree = store.Template(sound.name, errors)) {
    fl::Instantiate(fl::World::Current(), store, *tree, {}, errors);
  }
  // Loading and instantiating add to the same list, so it is logged after both.
  for (const auto& e : errors) fl::log::Error("{}", e.Describe());
}

bool CallOperation(fl::SceneObject* target, std::string_view operation) {
  if (!target) {
    fl::log::Warning("menu: no object to call \"{}\" on", operation);
    return false;
  }
  // The call may add or remove behaviours, so pick the callee first.
  std::vector<fl::Behaviour*> candidates;
  for (const auto& b : target->behaviours()) candidates.push_back(b.get());
  for (fl::Behaviour* b : candidates) {
    // A behaviour without type information of its own is looked up by its dynamic class, so the
    // derived type's operations are found through the base pointer.
    const fl::TypeInfo* type = b->type() ? b->type() : fl::TypeTable::Get().Find(typeid(*b));
    if (type && type->operations.contains(operation)) {
      type->Call(*b, operation);
      return true;
    }
  }
  fl::log::Warning("menu: no behaviour on \"{}\" has the operation \"{}\"", target->Path(),
                   operation);
  return false;
}

}  // namespace menu_actions
