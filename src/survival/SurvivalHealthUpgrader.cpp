/*
 * Works out a survival unit's health from its kind and saved level and hands it to the allyAI or
 * SurvivalBuilding on the same object. FirstFrame only schedules LateStart, which does the lookup
 * and sets the health a moment later.
 */
#include "survival/SurvivalHealthUpgrader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/allyAI.h"
#include "platform/core/scene_object.h"
#include "state/initscript.h"
#include "survival/SurvivalBuilding.h"

namespace {
constexpr float kAfterSetUp = 0.01f;
}

void SurvivalHealthUpgrader::FirstFrame() {
  // The method is named by a string, which must match the operation in Register.
  Invoke("LateStart", kAfterSetUp);
}

int SurvivalHealthUpgrader::LevelHealth() const {
  const auto k = static_cast<std::size_t>(_UnitIndex);
  if (_UnitIndex < 0 || k >= _AllUnitBaseHealth.size() || k >= _AllLevelHealthBonuses.size() ||
      k >= initscript::_SurvivalUnitsLevels.size()) {
    return 0;
  }
  // Levels come from the saved state, so a damaged file must not wrap the sum.
  const std::int64_t level = initscript::_SurvivalUnitsLevels[k];
  // A base of 250, a bonus of 10 and level 3 give 250 + 2 × 10 = 270.
  const std::int64_t health =
      std::int64_t{_AllUnitBaseHealth[k]} + (level - 1) * std::int64_t{_AllLevelHealthBonuses[k]};
  // The floor of 1 keeps a known kind apart from the 0 that LateStart takes as no such kind.
  return static_cast<int>(std::clamp<std::int64_t>(health, 1, INT_MAX));
}

void SurvivalHealthUpgrader::LateStart() {
  const int health = LevelHealth();
  if (health <= 0) return;  // no such kind: the template's own health stands
  if (allyAI* unit = object().Get<allyAI>()) unit->SetHealth(health);
  if (SurvivalBuilding* building = object().Get<SurvivalBuilding>()) building->SetHealth(health);
}

void SurvivalHealthUpgrader::Register(fl::TypeTable& table) {
  table.Type<SurvivalHealthUpgrader>("SurvivalHealthUpgrader")
      .Field("_UnitIndex", &SurvivalHealthUpgrader::_UnitIndex)
      .Field("_AllUnitBaseHealth", &SurvivalHealthUpgrader::_AllUnitBaseHealth)
      .Field("_AllLevelHealthBonuses", &SurvivalHealthUpgrader::_AllLevelHealthBonuses)
      .Operation("LateStart", &SurvivalHealthUpgrader::LateStart);
}
