/*
 * Gives each battle test its own world on top of globals that are reset first. Types are
 * registered once per suite, the constructor points the platform at the fixture's preference store
 * and ad recorder, and the destructor withdraws them. A test that spawns templates or loads scenes
 * first calls UseTemplates or UseGameData, which opens a resource store and makes it current. It
 * then advances time with Run and looks at root objects, stored preferences or the recorded
 * requests.
 */
#pragma once
// A headless world for the battle controller, the flags and the lines: every type
// registered, silent audio, a fresh preference store, an advertising client that records
// what it is asked, a recorded scene loader, and the program-wide state at a new career's
// values. A throw-away data folder gives the templates a test spawns.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../platform/prefs/prefs_test_support.h"
#include "ads/register_ads.h"
#include "battle/GameController.h"
#include "battle/StopSpawnScript.h"
#include "battle/gamecontrols.h"
#include "battle/register_battle.h"
#include "battle/vykreslipenize.h"
#include "battle_ui/TutorialManage.h"
#include "battle_ui/fadeinscript.h"
#include "platform/ads/ad_client.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/components/register_components.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/prefs/current_store.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/register_ui.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace battle_core {

inline constexpr float kFrame = 1.0f / 60.0f;

// Answers nothing; counts the placements asked for.
class RecordingAds : public fl::AdClient {
 public:
  void Initialize(const std::string&, bool, fl::AdInitializationListener) override {}
  void Load(const std::string& placement, fl::AdLoadListener) override {
    loads.push_back(placement);
  }
  void Show(const std::string& placement, fl::AdShowListener) override {
    shows.push_back(placement);
  }
  void DeliverReports(float) override {}
  std::vector<std::string> loads, shows;
};

class BattleCoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fl::TypeTable& table = fl::TypeTable::Get();
    fl::RegisterComponentsComponents(table);
    fl::RegisterScenePhysicsComponents(table);
    fl::RegisterSceneRenderComponents(table);
    fl::RegisterUiComponents(table);
    RegisterAdsTypes(table);
    RegisterBattleTypes(table);
    fl::AudioService::output = fl::AudioOutput::kSilent;
  }

  BattleCoreTest() : store_(fl::PreferenceStore::Open(prefs_folder_ / "prefs.txt")) {
    // The fresh store has to be current before SaveGame::Load reads from it. The statics set
    // further down would otherwise carry over from the test before, as they live as long as the
    // process.
    fl::SetPreferences(&store_);
    SaveGame::Load();
    fl::SetAds(&ads_);
    fl::Screen::SetSize(1920, 1080);
    initscript::playinglevel = 1;
    initscript::menufrommission = false;
    initscript::MenuFromSurvival = false;
    initscript::rategamepls = false;
    initscript::canplaygo = true;
    gamecontrols::victory = 0;
    gamecontrols::paused = false;
    gamecontrols::loadgo = false;
    vykreslipenize::penize = 500;
    TutorialManage::tutorialProgress = 0;
    fadeinscript::aktivovano = false;
    StopSpawnScript::canspawn = true;
    // The previous test's world is gone, so a pointer kept from it would dangle.
    GameController::_I = nullptr;
    world_.SetSceneLoader([this](fl::World&, const fl::SceneRequest& r) { loads_.push_back(r); });
  }
  ~BattleCoreTest() override {
    fl::SetAds(nullptr);
    fl::SetPreferences(nullptr);
    fl::ResourceStore::SetCurrent(nullptr);
    // Only UseTemplates sets data_root_. After UseGameData it is empty, which keeps the project's
    // own data folder from being deleted.
    if (!data_root_.empty()) std::filesystem::remove_all(data_root_);
  }

  // Templates by name -> object description; each gets a scene of its own folder.
  void UseTemplates(const std::map<std::string, std::string>& templates) {
    // mkdtemp overwrites the X's with the folder's real name, so this must be a writable array.
    char pattern[] = "/tmp/fl-battle-core-XXXXXX";
    data_root_ = mkdtemp(pattern);
    Write("scenes/build.json", R"({"scenes": ["main"]})");
    Write("scenes/main.json", R"({"objects": []})");
    for (const auto& [name, desc] : templates) {
      Write("templates/" + name + ".json", R"({"object": )" + desc + "}");
    }
    OpenStore(data_root_);
  }
  void UseGameData() { OpenStore(std::filesystem::path(FL_SOURCE_DIR) / "data"); }

  void Run(float seconds) {
    // Rounds to the nearest frame, since a float quotient may fall just short of a whole number:
    // 0.05 s gives 3 frames and 1.9 s gives 114. A time under half a frame runs none.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Frame(kFrame);
  }

  // Looks at root objects alone, so children are not counted, and skips those already being
  // destroyed.
  int CountNamed(const std::string& name) const {
    int n = 0;
    for (fl::SceneObject* r : world_.roots()) {
      if (r->name() == name && !r->destroying()) ++n;
    }
    return n;
  }
  std::vector<fl::SceneObject*> Named(const std::string& name) const {
    std::vector<fl::SceneObject*> out;
    for (fl::SceneObject* r : world_.roots()) {
      if (r->name() == name && !r->destroying()) out.push_back(r);
    }
    return out;
  }
  // The fallback -999 marks a key that was never written, so tests can tell "not saved" from a
  // stored 0.
  int StoredInt(const std::string& key) const { return store_.GetInt(key, -999); }
  float StoredFloat(const std::string& key) const { return store_.GetFloat(key, -999.0f); }

  // Loads the first build-list scene named `name` of the open data folder.
  bool LoadScene(const std::string& name) {
    // Needs a store opened by UseTemplates or UseGameData, as store_data_ is null until then.
    fl::LoadErrors errors;
    const bool ok = fl::LoadSceneNow(world_, *store_data_, fl::SceneRequest{name}, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.Describe();
    return ok;
  }

  // Members are built in this order and destroyed in reverse. The store's file lies in this
  // folder, so the folder must come first and outlive the store.
  fl::prefs_testing::TempFolder prefs_folder_;
  fl::PreferenceStore store_;
  RecordingAds ads_;
  fl::World world_;
  std::vector<fl::SceneRequest> loads_;

 private:
  void OpenStore(const std::filesystem::path& root) {
    store_data_ = std::make_unique<fl::ResourceStore>(root);
    fl::LoadErrors errors;
    EXPECT_TRUE(store_data_->LoadProject(errors));
    fl::RegisterSceneRenderAssets(*store_data_);
    fl::ResourceStore::SetCurrent(store_data_.get());
  }
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = data_root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // OpenStore reads it.
    std::ofstream(file) << text;
  }

  std::filesystem::path data_root_;
  std::unique_ptr<fl::ResourceStore> store_data_;
};

}  // namespace battle_core
