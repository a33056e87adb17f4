#include "platform/app/runner.h"

#include <chrono>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/data/instantiate.h"
#include "platform/prefs/current_store.h"
#include "platform/prefs/print_entries.h"

namespace fl {
namespace {

SceneRequest RequestFromOption(const std::string& scene) {
  if (scene.empty()) return {0};
  const bool digits = scene.find_first_not_of("0123456789") == std::string::npos;
  if (digits && scene.size() < 6) return {std::stoi(scene)};
  return {scene};
}

void PrintErrors(const LoadErrors& errors) {
  for (const auto& e : errors) log::Error("{}", e.Describe());
}

}  // namespace

std::string DefaultDataFolder() {
  return std::string(FL_SOURCE_DIR) + "/data";
}

int RunProgram(const Options& options, const GameHooks& hooks) {
  const auto wall_start = std::chrono::steady_clock::now();
  log::SetFile(log::UserDataFolder() / "frontline.log");
  const std::filesystem::path prefs_path =
      options.prefs.empty() ? PreferenceStore::DefaultPath() : std::filesystem::path(options.prefs);
  if (options.print_prefs) {
    PreferenceStore store = PreferenceStore::Open(prefs_path);
    PrintEntries(store, stdout);
    return 0;
  }
  PreferenceStore prefs = PreferenceStore::Open(prefs_path);
  SetPreferences(&prefs);

  ResourceStore resources(options.data.empty() ? DefaultDataFolder() : options.data);
  ResourceStore::SetCurrent(&resources);
  LoadErrors errors;
  if (!resources.LoadProject(errors)) {
    PrintErrors(errors);
    SetPreferences(nullptr);
    return 2;
  }

  Screen::SetSize(options.screen_width, options.screen_height);
  int status = 0;
  {
    World world;
    world.random().Seed(options.seed);
    InstallSceneLoader(world, resources);
    std::optional<SceneRequest> start;
    if (hooks.start) start = hooks.start(world, resources);
    if (!start) start = RequestFromOption(options.scene);
    if (!LoadSceneNow(world, resources, *start, errors)) {
      PrintErrors(errors);
      status = 2;
    } else {
      std::string exit_reason;
      long frames = 0;
      while (exit_reason.empty()) {
        world.Frame(static_cast<float>(options.dt));
        ++frames;
        if (prefs.dirty()) prefs.Flush();
        if (world.quit_reason()) {
          exit_reason = *world.quit_reason();
        } else if (hooks.finished) {
          if (auto done = hooks.finished(world)) exit_reason = *done;
        }
        if (exit_reason.empty() && options.frames && frames >= *options.frames)
          exit_reason = "frames";
        if (exit_reason.empty() && options.seconds &&
            frames * options.dt >= *options.seconds - 1e-9) {
          exit_reason = "seconds";
        }
      }
      if (!options.report.empty()) {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
        nlohmann::json report = {{"scene", world.scene_name()},
                                 {"frames", frames},
                                 {"sim_seconds", frames * options.dt},
                                 {"wall_seconds", wall},
                                 {"exit_reason", exit_reason}};
        if (hooks.report) hooks.report(report);
        if (!WriteReport(options.report, report)) status = 1;
      }
    }
  }
  prefs.Flush();
  SetPreferences(nullptr);
  ResourceStore::SetCurrent(nullptr);
  return status;
}

}  // namespace fl
