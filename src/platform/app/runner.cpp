/*
 * Carries one run from parsed options to an exit status. It settles the preference file and data
 * folder, opens a window unless the run is headless, registers component types, loads the project
 * and the first scene, then steps the world until something names an exit reason. That string
 * drives the end of the run: an empty one keeps the loop going, and the final one goes into the
 * report. Preferences, resources and navigation folders are reached through process-wide pointers
 * and statics, which are set before the world is built and cleared after it is gone.
 */
#include "platform/app/runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/app/data_folder.h"
#include "platform/app/nav_layer_folders.h"
#include "platform/app/windowed_session.h"
#include "platform/components/audio_service.h"
#include "platform/components/register_components.h"

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/data/instantiate.h"
#include "platform/input/input_script_writer.h"
#include "platform/input/input_service.h"
#include "platform/nav/nav_layer_store.h"
#include "platform/prefs/current_store.h"
#include "platform/prefs/print_entries.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/register_ui.h"
#include "platform/url/open_url.h"

namespace fl {
namespace {

SceneRequest RequestFromOption(const std::string& scene) {
  if (scene.empty()) return {0};
  const bool digits = scene.find_first_not_of("0123456789") == std::string::npos;
  // At most five digits, so std::stoi cannot overflow: "12" becomes build index 12, while "123456"
  // and "-1" are passed on as names.
  if (digits && scene.size() < 6) return {std::stoi(scene)};
  return {scene};
}

void PrintErrors(const LoadErrors& errors) {
  for (const auto& e : errors) log::Error("{}", e.Describe());
}

}  // namespace

// Status 2 means the run was given something it could not use: an option, data folder, project,
// input script or scene. Status 1 means an action failed, such as opening the window, reading
// preferences to print, or writing a screenshot, recording, save or report.
int RunProgram(const Options& options, const GameHooks& hooks) {
  const auto wall_start = std::chrono::steady_clock::now();
  log::SetFile(log::UserDataFolder() / "frontline.log");
  const std::filesystem::path prefs_path =
      options.prefs.empty() ? PreferenceStore::DefaultPath() : std::filesystem::path(options.prefs);
  // Handled before the data folder and window are needed, so preferences can be printed on a
  // machine that has neither; the store is opened for reading only.
  if (options.print_prefs) {
    const PreferenceStore store = PreferenceStore::OpenToRead(prefs_path);
    if (!store.read_problem().empty()) {
      log::Error("--print-prefs: {}", store.read_problem());
      return 1;
    }
    PrintEntries(store, stdout);
    return 0;
  }
  const std::optional<std::string> data_folder = ChooseDataFolder(options.data);
  if (!data_folder) return 2;
  // Declared ahead of the world so that it is destroyed after it, as the session requires. It
  // stays null in a headless run, and the code below tests it to tell the two kinds of run apart.
  std::unique_ptr<WindowedSession> display;
  if (!options.headless) {
    std::optional<glm::ivec2> window_size;
    std::optional<ScreenshotRequest> screenshot;
    if (!options.window.empty() && !(window_size = ParseWindowSize(options.window))) {
      log::Error("--window {}: expected WxH, e.g. 1280x720", options.window);
      return 2;
    }
    if (!options.screenshot.empty() && !(screenshot = ParseScreenshot(options.screenshot))) {
      log::Error("--screenshot {}: expected FILE or FILE@SECONDS", options.screenshot);
      return 2;
    }
    display = WindowedSession::Open(window_size, screenshot, options.dt);
    if (!display) {
      log::Error("Cannot open the window; --headless runs without one");
      return 1;
    }
    // An offscreen window has no desktop to open web addresses on.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string video = driver ? driver : "";
    UrlOpener::SetDesktop(video != "offscreen" && video != "dummy");
  }
  PreferenceStore prefs = PreferenceStore::Open(prefs_path);
  SetPreferences(&prefs);
  // The engine's own components, so platform scenes (the showcase) load without the game.
  RegisterComponentsComponents(TypeTable::Get());
  RegisterScenePhysicsComponents(TypeTable::Get());
  RegisterSceneRenderComponents(TypeTable::Get());
  RegisterUiComponents(TypeTable::Get());

  ResourceStore resources(*data_folder);
  ResourceStore::SetCurrent(&resources);
  RegisterSceneRenderAssets(resources);
  LoadErrors errors;
  if (!resources.LoadProject(errors)) {
    PrintErrors(errors);
    SetPreferences(nullptr);
    return 2;
  }
  resources.ReadPhrasesAhead();
  const NavLayerFolders nav_layers = ChooseNavLayerFolders(RunningProgram(), options.bake_nav);
  // These statics must be in place before the first scene loads.
  NavLayerStore::search_folders = nav_layers.search;
  NavLayerStore::save_folder = nav_layers.save;

  if (!display) Screen::SetSize(options.screen_width, options.screen_height);
  // A headless run has no sound device: it does not try the sound card, and sounds cost only
  // their lengths.
  if (options.headless) AudioService::output = AudioOutput::kSilent;
  int status = 0;
  {
    // The enclosing block ends the world while the display, preferences and resources it uses
    // still exist.
    World world;
    if (display) display->Connect(world);
    // Seeded before the start hook and the scene load, so random numbers drawn there from the
    // world's generator also follow --seed.
    world.random().Seed(options.seed);
    InstallSceneLoader(world, resources);
    std::optional<SceneRequest> start;
    if (hooks.start) start = hooks.start(world, resources);
    // The hook's choice wins; --scene counts only when there is no hook or it returns nothing.
    if (!start) start = RequestFromOption(options.scene);
    std::string input_error;
    if (!options.input.empty()) {
      input_error = world.Service<InputService>().PlayScriptFile(options.input);
    }
    // Recording starts before the scene loads, so it is already on for the first frame.
    if (!options.record_input.empty()) world.Service<InputService>().StartRecording();
    if (!input_error.empty()) {
      log::Error("--input: {}", input_error);
      status = 2;
    } else if (!LoadSceneNow(world, resources, *start, errors)) {
      PrintErrors(errors);
      status = 2;
    } else {
      std::string exit_reason;
      bool save_notice_shown = false;
      long frames = 0;
      double windowed_seconds = 0.0;  // measured frames do not add up to frames * dt
      // A headless run multiplies instead of summing, so rounding does not build up over a long
      // run: 600 frames at 0.01 are one product, not 600 additions.
      auto sim_seconds = [&] { return display ? windowed_seconds : frames * options.dt; };
      while (exit_reason.empty()) {
        float dt =
            display ? display->BeginFrame(world, sim_seconds()) : static_cast<float>(options.dt);
        // A recorded window run steps by --dt, as its replay will, so the two match frame for
        // frame.
        if (display && !options.record_input.empty()) dt = static_cast<float>(options.dt);
        world.Frame(dt);
        ++frames;
        windowed_seconds += dt;
        if (display) display->EndFrame();
        prefs.FlushWhenDue(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count());
        if (display && prefs.save_failing() && !save_notice_shown) {
          save_notice_shown = true;
          display->ShowNotice("Frontline 44",
                              "Your progress cannot be saved to " + prefs.path().string() +
                                  ". The game goes on, but what you win now may be lost.");
        }
        // The order of these tests decides which reason is kept when several hold at once: a
        // script error, then the world's own quit, then the game's hook, which is not called if
        // either came first. The limits below apply only while no reason is set.
        if (const std::string& stopped = world.Service<InputService>().script_error();
            !stopped.empty()) {
          log::Error("--input: {}", stopped);
          status = 2;
          exit_reason = "input_error";
        } else if (world.quit_reason()) {
          exit_reason = *world.quit_reason();
        } else if (hooks.finished) {
          if (auto done = hooks.finished(world)) exit_reason = *done;
        }
        if (exit_reason.empty() && options.frames && frames >= *options.frames)
          exit_reason = "frames";
        // The small allowance absorbs rounding in the product. With --seconds 2 and the default
        // 1/60, the run ends after frame 120 even if 120 * dt lands a hair under 2; without it, a
        // 121st frame would run.
        if (exit_reason.empty() && options.seconds && sim_seconds() >= *options.seconds - 1e-9) {
          exit_reason = "seconds";
        }
        if (exit_reason.empty() && display && display->ScreenshotDue(sim_seconds())) {
          // The reason is set even when the write fails, so the loop ends and the failure shows in
          // the status alone.
          exit_reason = "screenshot";
          if (!display->WriteScreenshot(world)) status = 1;
        }
      }
      // A picture asked for and never taken (the mission or the run ended first) fails the run.
      if (!options.screenshot.empty() && exit_reason != "screenshot") {
        log::Error("--screenshot {}: the run ended ({}) at {:.1f} s, before the picture was due",
                   options.screenshot, exit_reason, sim_seconds());
        // Keeps the 2 of a script error instead of lowering it to 1.
        if (status == 0) status = 1;
      }
      if (!options.record_input.empty()) {
        const std::string failed =
            WriteInputScript(options.record_input, world.Service<InputService>().recording());
        if (!failed.empty()) {
          log::Error("--record-input: {}", failed);
          status = 1;
        }
      }
      // A run whose progress never reached the disk has failed, whatever else it did.
      if (!prefs.Flush()) {
        // Replaces the loop's reason before the report is built, so the report names the failed
        // save.
        exit_reason = "save-failed";
        status = 1;
      }
      if (!options.report.empty()) {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
        nlohmann::json report = {{"scene", world.scene_name()},
                                 {"frames", frames},
                                 {"sim_seconds", sim_seconds()},
                                 {"wall_seconds", wall},
                                 {"exit_reason", exit_reason}};
        // Runs after the standard keys are filled in, so the game's hook can read them as well as
        // add its own.
        if (hooks.report) hooks.report(report);
        if (!WriteReport(options.report, report)) status = 1;
      }
    }
  }
  // Covers the paths that never reached the flush above, such as a scene that did not load, and
  // anything stored since. It is not tried again once saving is known to fail.
  if (!prefs.save_failing()) prefs.Flush();
  // Both pointers refer to locals of this function, so they are cleared before those go out of
  // scope.
  SetPreferences(nullptr);
  ResourceStore::SetCurrent(nullptr);
  // Worlds built after the run (a test process) build their grounds afresh again.
  NavLayerStore::search_folders.clear();
  NavLayerStore::save_folder.clear();
  return status;
}

}  // namespace fl
