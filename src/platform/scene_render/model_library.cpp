/*
 * Looks models up by name, building and keeping each on its first successful request, so later
 * calls return the same pointer.
 */
#include "platform/scene_render/model_library.h"

#include "platform/art/model_catalog.h"

namespace fl {

const Model* ModelLibrary::Find(std::string_view name) {
  if (auto it = models_.find(name); it != models_.end()) return it->second.get();
  std::optional<Model> built = BuildModelByName(name);
  // A failed name is not stored, so asking again tries the build again.
  if (!built) return nullptr;
  auto& slot = models_[std::string(name)];
  slot = std::make_unique<Model>(std::move(*built));
  return slot.get();
}

}  // namespace fl
