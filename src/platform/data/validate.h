#pragma once
// Checks every file of a data folder: project settings, the build list, each template and
// each scene (built once without running anything, so references are checked too), and
// the phrase table. Stops at the first file with errors and reports all of that file's.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/data/load_error.h"
#include "platform/data/prepared_tree.h"

namespace fl {

class ResourceStore;

// Extra checks a game adds (for example objects every mission scene must have).
using SceneRule =
    std::function<void(const std::string& scene, const PreparedTree& tree, LoadErrors& errors)>;
void AddSceneRule(SceneRule rule);

class World;
// Checks of a scene or template once it stands built in a scratch world (nothing started),
// for what only the built objects tell, such as where their ground lies.
using BuiltTreeRule =
    std::function<void(const PreparedTree& tree, const World& built, LoadErrors& errors)>;
void AddBuiltTreeRule(BuiltTreeRule rule);

// Returns the errors of the first broken file, or none. `prepare` may register asset kinds
// on the store before anything is read.
LoadErrors ValidateDataFolder(const std::filesystem::path& folder,
                              const std::function<void(ResourceStore&)>& prepare = {});

}  // namespace fl
