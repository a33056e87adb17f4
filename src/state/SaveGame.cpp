/*
 * Copies the static game state to and from the preference store by way of one table that pairs
 * each key with a field and a default. Save and Load walk the same table, then handle the three
 * survival arrays, whose keys are built from a prefix and an index. Load goes on to repair what it
 * read: the starting units are unlocked, and slots holding units that are not available are
 * emptied. A language forced for the run is kept out of the store by Save and put back over the
 * stored value by Load.
 */
#include "state/SaveGame.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/current_store.h"
#include "state/SavedValues.h"
#include "state/initscript.h"
#include "state/run_overrides.h"

namespace {

// The pointer refers to a static field, so it stays valid for the whole program; the fallback is
// used by Load alone, when the key is absent.
struct IntEntry {
  int* field;
  int fallback;
};
struct FloatEntry {
  float* field;
  float fallback;
};
struct StringEntry {
  std::string* field;
  const char* fallback;
};
// The alternative held in the variant must fit the field's type, since it alone decides which
// typed store call Save and Load make. A new saved value needs just one more row and a larger
// array length.
struct Row {
  std::string_view key;
  std::variant<IntEntry, FloatEntry, StringEntry> entry;
};

using is = initscript;

// The single-valued rows, in the order they are written and read.
const std::array<Row, 37> kRows{{
    {"ConsentGranted", IntEntry{&is::_ConsentGranted, 0}},
    {"FractionKey", IntEntry{&is::fraction, 0}},
    {"VolumeKey", IntEntry{&is::startvolume, 1}},
    {"GraphicsKey", IntEntry{&is::startgraphics, 1}},
    {"MoneyKey", IntEntry{&is::plmoney, 0}},
    {"GameratedKey", IntEntry{&is::gamerated, 0}},
    {"USlevelunlockedKey", IntEntry{&is::USlevelunlocked, 1}},
    {"GERlevelunlockedKey", IntEntry{&is::GERlevelunlocked, 1}},
    {"UStroop1Key", IntEntry{&is::UStroop1, 1}},
    {"UStroop2Key", IntEntry{&is::UStroop2, 2}},
    {"UStroop3Key", IntEntry{&is::UStroop3, 3}},
    {"UStroop4Key", IntEntry{&is::UStroop4, 0}},
    {"UStroop5Key", IntEntry{&is::UStroop5, 0}},
    {"GERtroop1Key", IntEntry{&is::GERtroop1, 1}},
    {"GERtroop2Key", IntEntry{&is::GERtroop2, 2}},
    {"GERtroop3Key", IntEntry{&is::GERtroop3, 3}},
    {"GERtroop4Key", IntEntry{&is::GERtroop4, 0}},
    {"GERtroop5Key", IntEntry{&is::GERtroop5, 0}},
    {"USsold4unlockedKey", IntEntry{&is::USsold4unlocked, 0}},
    {"USsold5unlockedKey", IntEntry{&is::USsold5unlocked, 0}},
    {"USsold6unlockedKey", IntEntry{&is::USsold6unlocked, 0}},
    {"USsold7unlockedKey", IntEntry{&is::USsold7unlocked, 0}},
    {"USsold8unlockedKey", IntEntry{&is::USsold8unlocked, 0}},
    {"GERsold4unlockedKey", IntEntry{&is::GERsold4unlocked, 0}},
    {"GERsold5unlockedKey", IntEntry{&is::GERsold5unlocked, 0}},
    {"GERsold6unlockedKey", IntEntry{&is::GERsold6unlocked, 0}},
    {"GERsold7unlockedKey", IntEntry{&is::GERsold7unlocked, 0}},
    {"GERsold8unlockedKey", IntEntry{&is::GERsold8unlocked, 0}},
    {"PlayedTutorialKey", IntEntry{&is::playedtutorial, 0}},
    {"PlayerDifficulty", FloatEntry{&is::playerdifficulty, 0.0f}},
    {"Playedlvls", IntEntry{&is::playedlvls, 0}},
    {"PlayerName", StringEntry{&is::PlayerName, "Player"}},
    {"BloodOn", IntEntry{&is::bloodOn, 1}},
    {"_SurvivalHighscore", IntEntry{&is::_SurvivalHighscore, 0}},
    {"_SurvivalHintShown", IntEntry{&is::_SurvivalHintShown, 0}},
    {"_Language", IntEntry{&SavedValues::_Language, 0}},
    {"_LanguageSet", IntEntry{&SavedValues::_LanguageSet, 0}},
}};

// An index follows the prefix directly, so the nine levels are stored under _SurvivalUnitsLevels0
// to _SurvivalUnitsLevels8. Changing a prefix makes existing entries read as absent.
constexpr std::string_view kEquippedPrefix = "_EquippedSurvivalUnits";
constexpr std::string_view kLevelsPrefix = "_SurvivalUnitsLevels";
constexpr std::string_view kUnlockedPrefix = "_SurvivalUnitsUnlocked";
// Load indexes this by equipped slot, so it needs as many elements as the slot array; -1 leaves
// the fifth slot empty.
constexpr std::array<int, 5> kEquippedFallbacks{0, 1, 4, 5, -1};
constexpr int kLevelFallback = 1;
// Element 8 reads back as 0 when absent although its class default is 1.
constexpr int kUnlockedFallback = 0;
// The starting units stay available whatever the store says.
constexpr std::array<int, 4> kAlwaysUnlocked{0, 1, 4, 5};

std::string IndexedKey(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index);
}

// Writes one integer entry per element; the key count follows from the array's fixed length.
template <typename Array>
void SaveArray(std::string_view prefix, const Array& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    fl::Preferences().SetInt(IndexedKey(prefix, i), values[i]);
  }
}

// A stored troop slot may only hold a kind its side has (kinds 1 … 3 always, 4 … 8 once
// bought); anything else reads as empty, so a tampered file deploys nothing it did not pay for.
void EmptyUnavailableTroopSlots() {
  // Ordered by kind from 4 to 8, because the check below finds a kind's flag at index kind minus
  // 4.
  const std::array<int*, 5> bought_us{&is::USsold4unlocked, &is::USsold5unlocked,
                                      &is::USsold6unlocked, &is::USsold7unlocked,
                                      &is::USsold8unlocked};
  const std::array<int*, 5> bought_ger{&is::GERsold4unlocked, &is::GERsold5unlocked,
                                       &is::GERsold6unlocked, &is::GERsold7unlocked,
                                       &is::GERsold8unlocked};
  const auto check = [](int& slot, const std::array<int*, 5>& bought) {
    const bool free_kind = slot >= 0 && slot <= 3;
    // For slot value 6 this reads bought[2], the flag of kind 6. The range tests come first, so a
    // stored 9 or -2 never indexes the array and becomes 0.
    const bool bought_kind = slot >= 4 && slot <= 8 && *bought[slot - 4] == 1;
    if (!free_kind && !bought_kind) slot = 0;
  };
  for (int* slot : {&is::UStroop1, &is::UStroop2, &is::UStroop3, &is::UStroop4, &is::UStroop5}) {
    check(*slot, bought_us);
  }
  for (int* slot :
       {&is::GERtroop1, &is::GERtroop2, &is::GERtroop3, &is::GERtroop4, &is::GERtroop5}) {
    check(*slot, bought_ger);
  }
}

// Likewise a survival slot holds an unlocked kind 0 … 7 or is empty (-1).
void EmptyUnavailableSurvivalSlots() {
  constexpr int kKinds = 8;
  for (int& kind : initscript::_EquippedSurvivalUnits) {
    // The range is tested before the lookup, so -1 stays -1 without touching the array. The
    // unlocked array has nine elements, but kind 8 is outside the usable range and is emptied even
    // when its element is 1.
    const bool usable = kind >= 0 && kind < kKinds && initscript::_SurvivalUnitsUnlocked[kind] == 1;
    if (!usable) kind = -1;
  }
}

}  // namespace

void SaveGame::Save() {
  fl::PreferenceStore& store = fl::Preferences();
  for (const Row& row : kRows) {
    // A language forced for this run is not the player's choice: the stored one stays.
    if (RunOverrides::language && row.key == "_Language") continue;
    // The lambda is compiled once per entry type, and if constexpr drops the calls that do not
    // fit, such as SetInt with a string field.
    std::visit(
        [&](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, IntEntry>) store.SetInt(row.key, *e.field);
          if constexpr (std::is_same_v<E, FloatEntry>) store.SetFloat(row.key, *e.field);
          if constexpr (std::is_same_v<E, StringEntry>) store.SetString(row.key, *e.field);
        },
        row.entry);
  }
  SaveArray(kEquippedPrefix, initscript::_EquippedSurvivalUnits);
  SaveArray(kLevelsPrefix, initscript::_SurvivalUnitsLevels);
  SaveArray(kUnlockedPrefix, initscript::_SurvivalUnitsUnlocked);
}

// Overwrites every saved field, so changes made since the last Save are lost. Repairs happen in
// memory only; the store sees them at the next Save.
void SaveGame::Load() {
  const fl::PreferenceStore& store = fl::Preferences();
  for (const Row& row : kRows) {
    std::visit(
        [&](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, IntEntry>) *e.field = store.GetInt(row.key, e.fallback);
          if constexpr (std::is_same_v<E, FloatEntry>) {
            *e.field = store.GetFloat(row.key, e.fallback);
          }
          if constexpr (std::is_same_v<E, StringEntry>) {
            *e.field = store.GetString(row.key, e.fallback);
          }
        },
        row.entry);
  }
  auto& equipped = initscript::_EquippedSurvivalUnits;
  for (std::size_t i = 0; i < equipped.size(); ++i) {
    equipped[i] = store.GetInt(IndexedKey(kEquippedPrefix, i), kEquippedFallbacks[i]);
  }
  auto& levels = initscript::_SurvivalUnitsLevels;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    levels[i] = store.GetInt(IndexedKey(kLevelsPrefix, i), kLevelFallback);
  }
  auto& unlocked = initscript::_SurvivalUnitsUnlocked;
  for (std::size_t i = 0; i < unlocked.size(); ++i) {
    unlocked[i] = store.GetInt(IndexedKey(kUnlockedPrefix, i), kUnlockedFallback);
  }
  // Must precede the survival slot check: with an empty store the unlocked flags have just been
  // read as 0, and the default units 0, 1, 4 and 5 would be thrown out of their slots.
  for (int i : kAlwaysUnlocked) unlocked[i] = 1;
  // Runs after the whole table is read, because the troop slots are judged by purchase flags that
  // come later in it.
  EmptyUnavailableTroopSlots();
  EmptyUnavailableSurvivalSlots();
  // Comes after the table, which would otherwise replace the forced language with the stored one.
  if (RunOverrides::language) SavedValues::_Language = *RunOverrides::language;
}
