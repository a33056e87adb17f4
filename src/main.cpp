// Frontline 44: the program.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_config.h"
#include "ads/build_config.h"
#include "ads/scripted_reward_press.h"
#include "battle/battle_autoplayer.h"
#include "battle/battle_watch.h"
#include "game/register_game.h"
#include "menus/menu_watch.h"
#include "platform/ads/ad_report_pump.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/app/data_folder.h"
#include "platform/app/help.h"
#include "platform/app/options.h"
#include "platform/app/runner.h"
#include "platform/app/start_up_heap.h"
#include "platform/app/version.h"
#include "platform/core/log.h"
#include "state/initscript.h"
#include "state/run_overrides.h"
#include "survival/survival_autoplayer.h"
#include "survival/survival_watch.h"

namespace {

// Interface languages by code, in the order of the language index.
const std::vector<std::string> kLanguageCodes = {"en", "fr", "de", "pl", "es", "it", "ja",
                                                 "cs", "ko", "zh", "hi", "ar", "tr", "ru"};

constexpr const char* kSurvivalScene = "scenaSURVIVAL";

struct GameOptions {
  std::optional<int> mission;
  std::string side;        // us | de; empty = the saved side
  std::string language;    // one of kLanguageCodes; empty = the saved language
  std::string ads;         // fill | nofill | unreachable; empty = as configured
  std::string ad_outcome;  // completed | skipped | undetermined | failed; empty = natural
  bool show_rewarded_ad = false;
  bool autoplay = false;
};

// The library writes into g while parsing, so g has to outlive the parse in main. The checks
// reject unlisted words there, which lets later code compare strings without an error branch.
void AddGameOptions(CLI::App& cli, GameOptions& g) {
  cli.add_option("--mission", g.mission, "Start campaign mission N directly")
      ->check(CLI::Range(1, 9999));
  cli.add_option("--side", g.side, "Side of the --mission or survival run: us or de")
      ->check(CLI::IsMember({"us", "de"}));
  cli.add_option("--lang", g.language, "Interface language of this run")
      ->check(CLI::IsMember(kLanguageCodes));
  cli.add_option("--ads", g.ads, "Offline advertising service: fill, nofill or unreachable")
      ->check(CLI::IsMember({"fill", "nofill", "unreachable"}));
  cli.add_option("--ad-outcome", g.ad_outcome,
                 "How every advertisement ends: completed, skipped, undetermined or failed")
      ->check(CLI::IsMember({"completed", "skipped", "undetermined", "failed"}));
  cli.add_flag("--autoplay", g.autoplay,
               "Play the --mission run as a simple player: deploy from the troop slots and tap "
               "held flags to march; in the survival scene, build a base and hold it");
  cli.add_flag("--show-rewarded-ad", g.show_rewarded_ad,
               "Press the main menu's reward button once the advertisement is ready, and end "
               "the run once it has been answered");
}

// Position in the list is the language index: "de" gives 2. The empty string of a missing --lang
// is not in the list and gives no value, so no override is set.
std::optional<int> LanguageIndex(const std::string& code) {
  const auto it = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
  if (it == kLanguageCodes.end()) return std::nullopt;
  return static_cast<int>(it - kLanguageCodes.begin());
}

// Lays the command line over the configured settings; an option not given leaves its configured
// value alone.
void ApplyAdOptions(const GameOptions& g, fl::OfflineAdSettings& s) {
  if (g.ads == "fill") {
    // Clears a configured initialization failure too, since filling needs a service that starts.
    s.fill = true;
    s.initialization_failure.reset();
  } else if (g.ads == "nofill") {
    s.fill = false;
  } else if (g.ads == "unreachable") {
    s.initialization_failure = fl::AdInitializationError::kNoConnection;
  }
  const std::map<std::string, fl::AdCompletion> outcomes{
      {"completed", fl::AdCompletion::kCompleted},
      {"skipped", fl::AdCompletion::kSkipped},
      {"undetermined", fl::AdCompletion::kUndetermined}};
  // A failure to show is an error setting, not a completion, so it stands outside the map. A named
  // completion clears a configured failure; an empty option matches neither branch.
  if (g.ad_outcome == "failed") {
    s.show_failure = fl::AdShowError::kPlayerError;
  } else if (auto it = outcomes.find(g.ad_outcome); it != outcomes.end()) {
    s.show_failure.reset();
    s.outcome = it->second;
  }
}

// Reads config.json's advertising settings; false with a message naming the file.
bool ReadAdSettings(const std::string& data_folder, fl::OfflineAdSettings& service) {
  std::string error;
  const auto build = ReadBuildConfig(data_folder, service, error);
  if (!build) {
    fl::log::Error("{}", error);
    return false;
  }
  // Reached only after a successful read, so a bad configuration does not replace the program-wide
  // ad settings.
  current_ad_config = build->ads;
  service = build->offline_service;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fl::ReserveStartUpHeap();
  CLI::App cli{"Frontline 44"};
  fl::Options options;
  fl::AddPlatformOptions(cli, options);
  GameOptions game;
  AddGameOptions(cli, game);
  cli.set_version_flag("--version", fl::VersionText(), "Print the version and exit");
  fl::ArrangeHelpForPlayers(cli);
  // Returns from main on a parsing error and for help or version requests, so nothing below runs
  // then.
  CLI11_PARSE(cli, argc, argv);
  const bool survival = options.scene == kSurvivalScene;
  // With --side us alone the program stops here with status 2; adding --mission 3 or the survival
  // scene lets it pass.
  if ((!game.side.empty() || game.autoplay) && !game.mission && !survival) {
    fl::log::Error("--side and --autoplay need --mission N or --scene {}", kSurvivalScene);
    return 2;
  }

  RegisterGameTypes();
  fl::OfflineAdSettings ad_settings;
  // Printing the preferences needs no data folder; the advertising settings then start from their
  // defaults.
  if (!options.print_prefs) {
    const std::optional<std::string> data_folder = fl::ChooseDataFolder(options.data);
    if (!data_folder || !ReadAdSettings(*data_folder, ad_settings)) return 2;
    options.data = *data_folder;
  }
  // Has to follow ReadAdSettings, which replaces the whole settings object and would wipe out the
  // command line's choices.
  ApplyAdOptions(game, ad_settings);
  // Built from the final settings and registered by address, so it must live until SetAds(nullptr)
  // after the run.
  fl::OfflineAdService ads(ad_settings);
  fl::SetAds(&ads);
  // Kept apart from the saved language; LocalizationMenu drops it when the player picks one.
  RunOverrides::language = LanguageIndex(game.language);
  std::optional<ScriptedRewardPress> reward_press;
  if (game.show_rewarded_ad) reward_press.emplace(ads);

  fl::GameHooks hooks;
  // Chooses the first scene; no value means the game options ask for none of their own. The
  // variables captured by reference are locals of main and so outlive RunProgram.
  hooks.start = [&game, survival](fl::World& world,
                                  fl::ResourceStore&) -> std::optional<fl::SceneRequest> {
    world.Service<fl::AdReportPump>();
    if (survival && !game.side.empty()) {
      initscript::PrepareRun();
      // Set after PrepareRun, so that the command line has the last word on the side.
      initscript::fraction = game.side == "us" ? 0 : 1;
      return fl::SceneRequest{std::string(kSurvivalScene)};
    }
    if (!game.mission) return std::nullopt;
    // What the start-up scene would have done, then straight into the mission.
    initscript::PrepareRun();
    initscript::playinglevel = *game.mission;
    // With no --side neither test holds, and the side left by PrepareRun stays.
    if (game.side == "us") initscript::fraction = 0;
    if (game.side == "de") initscript::fraction = 1;
    // Mission N is the scene named missionN: past the campaign's last mission the load refuses
    // the number, instead of starting whatever scene comes next in the build list.
    return fl::SceneRequest{"mission" + std::to_string(*game.mission)};
  };
  BattleWatch battle;
  SurvivalWatch survival_run;
  MenuWatch menu;
  std::optional<BattleAutoplayer> autoplayer;
  std::optional<SurvivalAutoplayer> survival_autoplayer;
  if (game.autoplay && survival) survival_autoplayer.emplace();
  if (game.autoplay && !survival) autoplayer.emplace();
  // The autoplayer acts first, then all three watches observe, and only then is the end tested, so
  // the watches have also seen the frame that ends the run. A returned text ends the run; no value
  // lets it go on.
  hooks.finished = [&reward_press, &battle, &survival_run, &menu, &autoplayer, &survival_autoplayer,
                    &game](fl::World& world) -> std::optional<std::string> {
    if (autoplayer) autoplayer->Play(world);
    if (survival_autoplayer) survival_autoplayer->Play(world);
    battle.Observe(world);
    survival_run.Observe(world);
    menu.Observe(world);
    // A survival run ends where the defeat hands back to the main menu.
    if (survival_run.BackInMenu(world)) return std::string("main_menu");
    // A mission run ends where the battle hands back to the main menu.
    if (game.mission && battle.BackInMenu(world)) return std::string("main_menu");
    return reward_press ? reward_press->AfterFrame(world) : std::nullopt;
  };
  hooks.report = [&battle, &survival_run, &menu](nlohmann::json& report) {
    battle.Report(report);
    survival_run.Report(report);
    menu.Report(report);
  };
  const int status = fl::RunProgram(options, hooks);
  // Withdraws the pointer before ads is destroyed at the end of main.
  fl::SetAds(nullptr);
  return status;
}
