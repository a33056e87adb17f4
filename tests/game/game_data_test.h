#pragma once
// A test on the game's own data: every game type registered, no sound, an empty preference
// store in a folder of its own, and the data project loaded as the current resources.

#include <gtest/gtest.h>

#include <filesystem>

#include "../platform/prefs/prefs_test_support.h"
#include "game/register_game.h"
#include "platform/components/audio_service.h"
#include "platform/data/load_error.h"
#include "platform/data/resource_store.h"
#include "platform/prefs/current_store.h"
#include "platform/scene_render/register_scene_render.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"

namespace game_testing {

class GameDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterGameTypes();
    fl::AudioService::output = fl::AudioOutput::kSilent;
  }
  GameDataTest()
      : prefs_(fl::PreferenceStore::Open(folder_ / "prefs.txt")),
        data_(std::filesystem::path(FL_SOURCE_DIR) / "data") {
    fl::SetPreferences(&prefs_);
    SaveGame::Load();
    fl::LoadErrors errors;
    EXPECT_TRUE(data_.LoadProject(errors));
    fl::RegisterSceneRenderAssets(data_);
    fl::ResourceStore::SetCurrent(&data_);
  }
  ~GameDataTest() override {
    fl::ResourceStore::SetCurrent(nullptr);
    fl::SetPreferences(nullptr);
    SavedValues::_Language = 0;
  }

  fl::prefs_testing::TempFolder folder_;
  fl::PreferenceStore prefs_;
  fl::ResourceStore data_;
};

}  // namespace game_testing
