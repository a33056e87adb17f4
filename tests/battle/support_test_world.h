/*
 * Supplies the base fixture for the support tests. A derived test first opens a data folder with
 * UseTempData or UseGameData, then fills world_, steps it with Run and inspects the result through
 * CountNamed. The open store is shared program-wide through ResourceStore::SetCurrent, so the
 * destructor withdraws it.
 */
#pragma once
// A headless world for the battle's support pieces: the types registered, silent audio, the
// program-wide flags at their battle-start values, and a data folder made current — either a
// throw-away one written by the test or the game's own data.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "battle/GameController.h"
#include "battle/StopSpawnScript.h"
#include "battle/gamecontrols.h"
#include "battle/register_battle.h"
#include "platform/anim/vertex_animation_player.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/components/nav_agent.h"
#include "platform/components/register_components.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/resource_store.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

namespace support_testing {

constexpr float kFrame = 1.0f / 60.0f;

class SupportTest : public ::testing::Test {
 protected:
  // The type table and the audio output are program-wide, so setting them once per suite is
  // enough.
  static void SetUpTestSuite() {
    fl::TypeTable& table = fl::TypeTable::Get();
    fl::RegisterComponentsComponents(table);
    fl::RegisterScenePhysicsComponents(table);
    fl::RegisterSceneRenderComponents(table);
    RegisterBattleTypes(table);
    fl::AudioService::output = fl::AudioOutput::kSilent;
  }

  // These are statics that outlive a test, so each one starts by undoing what an earlier test may
  // have left, such as a pause.
  SupportTest() {
    gamecontrols::paused = false;
    StopSpawnScript::canspawn = true;
    initscript::fraction = 0;
    initscript::playinglevel = 1;
    initscript::playerdifficulty = 0.0f;
    fl::VertexAnimationPlayer::freeze_all = false;
    GameController::_I = nullptr;
  }
  ~SupportTest() override {
    // Withdrawn before store_ is destroyed, or the current pointer would dangle.
    fl::ResourceStore::SetCurrent(nullptr);
    // temp_root_ is empty after UseGameData, which keeps the real data folder from being deleted.
    if (!temp_root_.empty()) std::filesystem::remove_all(temp_root_);
  }

  // path in the data folder -> file text
  void UseTempData(const std::map<std::string, std::string>& files) {
    // mkdtemp writes the final name into this buffer, so it must be a writable array.
    char pattern[] = "/tmp/fl-battle-XXXXXX";
    temp_root_ = mkdtemp(pattern);
    Write("scenes/build.json", R"({"scenes": ["main"]})");
    Write("scenes/main.json", R"({"objects": []})");
    // Written after the two default scene files, so a test can replace those by naming the same
    // path.
    for (const auto& [path, text] : files) Write(path, text);
    OpenStore(temp_root_);
  }
  void UseGameData() { OpenStore(std::filesystem::path(FL_SOURCE_DIR) / "data"); }

  // A scene controller, as every play scene has.
  GameController* AddSceneController(bool survival) {
    fl::SceneObject* o = world_.CreateObject("GameController");
    auto* controller = o->Add<GameController>();
    controller->_IsSurvivalMode = survival;
    GameController::_I = controller;
    return controller;
  }

  void Run(float seconds, float frame = kFrame) {
    // Rounds to the nearest whole frame: 0.2 s at 1/60 is about 12, which plain truncation could
    // turn into 11.
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Frame(frame);
  }

  int CountNamed(const std::string& name) const {
    int n = 0;
    for (fl::SceneObject* r : world_.roots()) {
      // An object marked for destruction can still be among the roots, so it is left out.
      if (r->name() == name && !r->destroying()) ++n;
    }
    return n;
  }

  fl::World world_;

 private:
  void OpenStore(const std::filesystem::path& root) {
    store_ = std::make_unique<fl::ResourceStore>(root);
    fl::LoadErrors errors;
    EXPECT_TRUE(store_->LoadProject(errors));
    fl::RegisterSceneRenderAssets(*store_);
    // Made current last, once the project is loaded and the render assets are registered.
    fl::ResourceStore::SetCurrent(store_.get());
  }
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = temp_root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path temp_root_;
  std::unique_ptr<fl::ResourceStore> store_;
};

}  // namespace support_testing
