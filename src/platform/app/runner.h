#pragma once
// Runs the program: opens the data and the preference store, loads the first scene and
// drives frames until the run ends, then writes the report.

#include <functional>
#include <optional>
#include <string>

#include "platform/app/options.h"
#include "platform/app/report.h"
#include "platform/core/world.h"
#include "platform/data/resource_store.h"

namespace fl {

struct GameHooks {
  // After the data and preferences are open, before the first scene loads. Returns the
  // scene to start in when the game decides it (empty = the --scene option).
  std::function<std::optional<SceneRequest>(World&, ResourceStore&)> start;
  // Called after each frame; a value ends the run with that exit reason.
  std::function<std::optional<std::string>(World&)> finished;
  ReportContributor report;
};

// Returns the process exit status.
int RunProgram(const Options& options, const GameHooks& hooks);

}  // namespace fl
