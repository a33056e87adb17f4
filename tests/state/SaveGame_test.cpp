/*
 * Pins down how the static game state travels to and from the preference store. IntFields pairs
 * each integer key with the address of its live field, and the tests use that table to fill, save,
 * load and compare the whole state in loops. The float difficulty and the string name are handled
 * beside it. The base fixture installs a fresh store and loads from it, so a test can write raw
 * entries, call SaveGame::Load or Save, and then look at the fields or the store.
 */
#include "state/SaveGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "state/SavedValues.h"
#include "state/initscript.h"
#include "state/run_overrides.h"
#include "state_test_support.h"

namespace {

using is = initscript;

// Every saved field with the key it lives under.
struct IntField {
  std::string key;
  // Points at static storage, so writing through it changes the live game state, and the pointer
  // stays valid after the list is copied.
  int* field;
};

// The order is part of the contract: the first-run table is matched to it by position, and the
// round-trip test derives its values from the index. It gives 35 single fields followed by 5 + 9 +
// 9 array elements, 58 in all. A new field belongs here, in the first-run table and in the
// expected key count.
std::vector<IntField> IntFields() {
  std::vector<IntField> fields = {
      {"ConsentGranted", &is::_ConsentGranted},
      {"FractionKey", &is::fraction},
      {"VolumeKey", &is::startvolume},
      {"GraphicsKey", &is::startgraphics},
      {"MoneyKey", &is::plmoney},
      {"GameratedKey", &is::gamerated},
      {"USlevelunlockedKey", &is::USlevelunlocked},
      {"GERlevelunlockedKey", &is::GERlevelunlocked},
      {"UStroop1Key", &is::UStroop1},
      {"UStroop2Key", &is::UStroop2},
      {"UStroop3Key", &is::UStroop3},
      {"UStroop4Key", &is::UStroop4},
      {"UStroop5Key", &is::UStroop5},
      {"GERtroop1Key", &is::GERtroop1},
      {"GERtroop2Key", &is::GERtroop2},
      {"GERtroop3Key", &is::GERtroop3},
      {"GERtroop4Key", &is::GERtroop4},
      {"GERtroop5Key", &is::GERtroop5},
      {"USsold4unlockedKey", &is::USsold4unlocked},
      {"USsold5unlockedKey", &is::USsold5unlocked},
      {"USsold6unlockedKey", &is::USsold6unlocked},
      {"USsold7unlockedKey", &is::USsold7unlocked},
      {"USsold8unlockedKey", &is::USsold8unlocked},
      {"GERsold4unlockedKey", &is::GERsold4unlocked},
      {"GERsold5unlockedKey", &is::GERsold5unlocked},
      {"GERsold6unlockedKey", &is::GERsold6unlocked},
      {"GERsold7unlockedKey", &is::GERsold7unlocked},
      {"GERsold8unlockedKey", &is::GERsold8unlocked},
      {"PlayedTutorialKey", &is::playedtutorial},
      {"Playedlvls", &is::playedlvls},
      {"BloodOn", &is::bloodOn},
      {"_SurvivalHighscore", &is::_SurvivalHighscore},
      {"_SurvivalHintShown", &is::_SurvivalHintShown},
      {"_Language", &SavedValues::_Language},
      {"_LanguageSet", &SavedValues::_LanguageSet},
  };
  // Array elements are stored one per key, with the index appended to the array's name, so the
  // levels run from _SurvivalUnitsLevels0 to _SurvivalUnitsLevels8.
  for (std::size_t i = 0; i < is::_EquippedSurvivalUnits.size(); ++i) {
    fields.push_back({fmt::format("_EquippedSurvivalUnits{}", i), &is::_EquippedSurvivalUnits[i]});
  }
  for (std::size_t i = 0; i < is::_SurvivalUnitsLevels.size(); ++i) {
    fields.push_back({fmt::format("_SurvivalUnitsLevels{}", i), &is::_SurvivalUnitsLevels[i]});
  }
  for (std::size_t i = 0; i < is::_SurvivalUnitsUnlocked.size(); ++i) {
    fields.push_back({fmt::format("_SurvivalUnitsUnlocked{}", i), &is::_SurvivalUnitsUnlocked[i]});
  }
  return fields;
}

class SaveGameTest : public state_testing::StoreTest {};

TEST_F(SaveGameTest, EmptyStoreLoadsTheFirstRunState) {
  const std::vector<int> expected = {
      0, 0, 1, 1, 0,  0, 1, 1,        // consent … GER unlocked mission
      1, 2, 3, 0, 0,  1, 2, 3, 0, 0,  // troop slots
      0, 0, 0, 0, 0,  0, 0, 0, 0, 0,  // bought kinds
      0, 0, 1, 0, 0,  0, 0,           // tutorial … language set
      0, 1, 4, 5, -1,                 // equipped survival units
      1, 1, 1, 1, 1,  1, 1, 1, 1,     // survival levels
      1, 1, 0, 0, 1,  1, 0, 0, 0,     // element 8 loads as 0
  };
  const auto fields = IntFields();
  // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(fields.size(), expected.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(*fields[i].field, expected[i]) << fields[i].key;
  }
  EXPECT_EQ(is::playerdifficulty, 0.0f);
  EXPECT_EQ(is::PlayerName, "Player");
  EXPECT_FALSE(store().dirty()) << "loading must not write";
}

TEST_F(SaveGameTest, SaveWritesExactlyTheSavedKeysWithTheirTypes) {
  SaveGame::Save();
  std::vector<std::pair<std::string, fl::PreferenceType>> expected;
  for (const auto& f : IntFields()) expected.emplace_back(f.key, fl::PreferenceType::kInt);
  expected.emplace_back("PlayerDifficulty", fl::PreferenceType::kFloat);
  expected.emplace_back("PlayerName", fl::PreferenceType::kString);
  // The stored list is compared in the order the store returns it, so this sort also requires
  // Entries to be ordered by key.
  std::sort(expected.begin(), expected.end());

  std::vector<std::pair<std::string, fl::PreferenceType>> stored;
  for (const auto& e : store().Entries()) stored.emplace_back(e.key, e.type);
  EXPECT_EQ(stored, expected);
  // 35 single integers plus the difficulty and the name make 37. The three arrays bring the total
  // to 60.
  EXPECT_EQ(stored.size(), 37u + 5u + 9u + 9u);
}

TEST_F(SaveGameTest, SaveThenLoadKeepsEveryValue) {
  const auto fields = IntFields();
  // Every field its own value; slots hold kinds that load back only once bought or unlocked,
  // so those flags are 1 and the slots hold distinct kinds.
  const std::map<std::string, int> usable = {{"UStroop1Key", 4},
                                             {"UStroop2Key", 5},
                                             {"UStroop3Key", 6},
                                             {"UStroop4Key", 7},
                                             {"UStroop5Key", 8},
                                             {"GERtroop1Key", 8},
                                             {"GERtroop2Key", 7},
                                             {"GERtroop3Key", 6},
                                             {"GERtroop4Key", 5},
                                             {"GERtroop5Key", 4},
                                             {"_EquippedSurvivalUnits0", 7},
                                             {"_EquippedSurvivalUnits1", 6},
                                             {"_EquippedSurvivalUnits2", 3},
                                             {"_EquippedSurvivalUnits3", 2},
                                             {"_EquippedSurvivalUnits4", 0}};
  // Picks the value for field i: a listed slot kind first, then 1 for a purchase or unlock flag,
  // otherwise 100 + i so that two swapped keys show up. MoneyKey at index 4 gets 104. Element 8 of
  // the unlock array is left out of the flags because no slot here holds kind 8, so it gets 100 +
  // 57 = 157 and must come back unchanged.
  const auto expected = [&](std::size_t i) {
    const std::string& key = fields[i].key;
    if (auto it = usable.find(key); it != usable.end()) return it->second;
    const bool flag =
        key.find("sold") != std::string::npos ||
        (key.starts_with("_SurvivalUnitsUnlocked") && key != "_SurvivalUnitsUnlocked8");
    return flag ? 1 : 100 + static_cast<int>(i);
  };
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i].field = expected(i);
  is::playerdifficulty = 2.5f;
  is::PlayerName = "";  // an empty name is a name, not a missing one
  SaveGame::Save();
  SaveGame::Load();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(*fields[i].field, expected(i)) << fields[i].key;
  }
  EXPECT_EQ(is::playerdifficulty, 2.5f);
  EXPECT_EQ(is::PlayerName, "");
}

// Slots are the exception: a kind the side has not bought, or no kind at all, reads as empty,
// so a tampered file deploys nothing it did not pay for.
TEST_F(SaveGameTest, LoadTakesStoredValuesUncheckedExceptForcedUnlocksAndUnusableSlots) {
  struct Case {
    std::string key;
    int stored;
    // Reads the live field when called, so the table can be built before Load has run.
    std::function<int()> loaded;
    int expected;
  };
  // Elements 0, 1, 4 and 5 of the unlock array load as 1 whatever is stored, even -3, while a side
  // of 7 or a level of -5 comes through as it is. An unusable troop slot becomes 0, but an
  // unusable survival slot becomes -1, because 0 is a real kind there.
  const std::vector<Case> cases = {
      {"_SurvivalUnitsUnlocked0", 0, [] { return is::_SurvivalUnitsUnlocked[0]; }, 1},
      {"_SurvivalUnitsUnlocked1", 0, [] { return is::_SurvivalUnitsUnlocked[1]; }, 1},
      {"_SurvivalUnitsUnlocked4", 0, [] { return is::_SurvivalUnitsUnlocked[4]; }, 1},
      {"_SurvivalUnitsUnlocked5", -3, [] { return is::_SurvivalUnitsUnlocked[5]; }, 1},
      {"_SurvivalUnitsUnlocked8", 1, [] { return is::_SurvivalUnitsUnlocked[8]; }, 1},
      {"_SurvivalUnitsUnlocked2", 1, [] { return is::_SurvivalUnitsUnlocked[2]; }, 1},
      {"FractionKey", 7, [] { return is::fraction; }, 7},
      {"UStroop2Key", 42, [] { return is::UStroop2; }, 0},
      {"UStroop1Key", -2, [] { return is::UStroop1; }, 0},
      {"UStroop3Key", 3, [] { return is::UStroop3; }, 3},
      {"UStroop4Key", 8, [] { return is::UStroop4; }, 0},  // the tank not bought
      {"GERsold6unlockedKey", 1, [] { return is::GERsold6unlocked; }, 1},
      {"GERtroop5Key", 6, [] { return is::GERtroop5; }, 6},
      {"GERtroop4Key", 7, [] { return is::GERtroop4; }, 0},
      {"_SurvivalUnitsUnlocked6", 1, [] { return is::_SurvivalUnitsUnlocked[6]; }, 1},
      {"_EquippedSurvivalUnits0", 6, [] { return is::_EquippedSurvivalUnits[0]; }, 6},
      {"_EquippedSurvivalUnits1", 7, [] { return is::_EquippedSurvivalUnits[1]; }, -1},
      {"_EquippedSurvivalUnits2", 99, [] { return is::_EquippedSurvivalUnits[2]; }, -1},
      {"_EquippedSurvivalUnits3", -1, [] { return is::_EquippedSurvivalUnits[3]; }, -1},
      {"_SurvivalUnitsLevels3", -5, [] { return is::_SurvivalUnitsLevels[3]; }, -5},
  };
  // The whole table is stored before the single Load, so rows depend on one another.
  // GERsold6unlockedKey lets GERtroop5Key keep kind 6, while GERtroop4Key loses kind 7, for which
  // no purchase is stored. In the same way _SurvivalUnitsUnlocked6 lets the first survival slot
  // keep 6, and the second loses 7.
  for (const auto& c : cases) store().SetInt(c.key, c.stored);
  SaveGame::Load();
  for (const auto& c : cases) EXPECT_EQ(c.loaded(), c.expected) << c.key;
}

TEST_F(SaveGameTest, KeysBeyondTheArraysAreNeitherReadNorWritten) {
  // One past the last index of the nine levels and of the five slots, and then a negative index.
  store().SetInt("_SurvivalUnitsLevels9", 7);
  store().SetInt("_EquippedSurvivalUnits5", 7);
  store().SetInt("_SurvivalUnitsUnlocked-1", 7);
  SaveGame::Load();
  SaveGame::Save();
  EXPECT_EQ(store().GetInt("_SurvivalUnitsLevels9", 0), 7);
  EXPECT_EQ(store().GetInt("_EquippedSurvivalUnits5", 0), 7);
  EXPECT_EQ(store().GetInt("_SurvivalUnitsUnlocked-1", 0), 7);
  // The 60 regular keys and the three strays: saving adds its own keys and removes no others.
  EXPECT_EQ(store().Entries().size(), 60u + 3u);
}

TEST_F(SaveGameTest, EntriesOfAnotherTypeReadAsTheirDefault) {
  // No conversion takes place: the text "1000" does not become 1000, nor does the integer 3 become
  // 3.0. Each field falls back to what an empty store gives.
  store().SetString("MoneyKey", "1000");
  store().SetInt("PlayerDifficulty", 3);
  store().SetInt("PlayerName", 5);
  SaveGame::Load();
  EXPECT_EQ(is::plmoney, 0);
  EXPECT_EQ(is::playerdifficulty, 0.0f);
  EXPECT_EQ(is::PlayerName, "Player");
}

TEST_F(SaveGameTest, ALanguageForcedForTheRunOutlastsEveryLoad) {
  store().SetInt("_Language", 2);
  RunOverrides::language = 11;
  SaveGame::Load();
  // Copied now because the second Load overwrites the field.
  const int during_run = SavedValues::_Language;
  // The override is static, so it is cleared before the checks and cannot leak into later tests.
  // The next Load then finds the stored 2 again.
  RunOverrides::language.reset();
  SaveGame::Load();
  EXPECT_EQ(during_run, 11);
  EXPECT_EQ(SavedValues::_Language, 2);
}

TEST_F(SaveGameTest, ALanguageForcedForTheRunIsNeverSaved) {
  store().SetInt("_Language", 7);
  RunOverrides::language = 1;
  SaveGame::Load();
  // A second change proves that Save really wrote. Without it, an unchanged language could simply
  // mean that nothing was saved.
  initscript::plmoney = 40;
  SaveGame::Save();
  RunOverrides::language.reset();
  // The default of -1 tells a missing key apart from a stored value.
  EXPECT_EQ(store().GetInt("_Language", -1), 7);
  EXPECT_EQ(store().GetInt("MoneyKey", -1), 40);
}

}  // namespace
