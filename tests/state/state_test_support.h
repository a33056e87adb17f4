#pragma once
// A fresh preference store in a temporary folder, installed as the program's store, with
// the saved state reset to what an empty store loads.

#include "../platform/prefs/prefs_test_support.h"
#include "platform/prefs/current_store.h"
#include "state/SaveGame.h"

#include <gtest/gtest.h>

namespace state_testing {

class StoreTest : public testing::Test {
 protected:
  StoreTest() : store_(fl::PreferenceStore::Open(folder_ / "prefs.txt")) {
    fl::SetPreferences(&store_);
    SaveGame::Load();
  }
  ~StoreTest() override { fl::SetPreferences(nullptr); }

  fl::PreferenceStore& store() { return store_; }
  const fl::prefs_testing::TempFolder& folder() const { return folder_; }

 private:
  fl::prefs_testing::TempFolder folder_;
  fl::PreferenceStore store_;
};

}  // namespace state_testing
