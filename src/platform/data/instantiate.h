#pragma once
// Building objects from prepared trees: spawning templates and loading scenes.

#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/world.h"
#include "platform/data/load_error.h"
#include "platform/data/prepared_tree.h"

namespace fl {

class ResourceStore;

struct InstantiateOptions {
  // A template's root takes this pose; a scene keeps the poses it was written with.
  bool place_root = false;
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  SceneObject* parent = nullptr;
  // False builds the objects without running any moment (the validator's dry run).
  bool finish = true;
  bool relative_paths = true;  // template references are relative to the copy's root
};

// Builds the tree into `world`; returns the new roots. Reference errors are appended.
std::vector<SceneObject*> Instantiate(World& world, ResourceStore& store, const PreparedTree& tree,
                                      const InstantiateOptions& options, LoadErrors& errors);

// Spawns a copy of a template of the current resource store into the current world.
// Errors are logged and give null.
SceneObject* Spawn(const TemplateRef& templ, Vec3 position, Quat rotation,
                   SceneObject* parent = nullptr);
SceneObject* Spawn(std::string_view template_name, Vec3 position, Quat rotation,
                   SceneObject* parent = nullptr);

// Loads a scene by build index or by name, replacing the current one. False (with errors)
// when the scene is unknown or broken.
bool LoadSceneNow(World& world, ResourceStore& store, const SceneRequest& request,
                  LoadErrors& errors);
// Makes World::RequestLoad go through LoadSceneNow; errors are logged.
void InstallSceneLoader(World& world, ResourceStore& store);

}  // namespace fl
