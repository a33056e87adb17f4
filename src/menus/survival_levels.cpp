/*
 * Reads the saved survival arrays behind index checks, and does cost and health sums in 64 bits,
 * clamped to a non-negative int only at the end.
 */
#include "menus/survival_levels.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/saturating.h"
#include "state/initscript.h"

namespace survival_levels {
namespace {
// Costs and health never go below zero, whatever a damaged save holds.
int Saturate(std::int64_t value) {
  return std::max(0, fl::ClampToInt(value));
}
}  // namespace

int Level(int kind) {
  if (kind < 0 || kind >= kKinds) return 1;
  return std::max(initscript::_SurvivalUnitsLevels[kind], 1);
}

bool Unlocked(int kind) {
  return kind >= 0 && kind < kKinds && initscript::_SurvivalUnitsUnlocked[kind] == 1;
}

int EquippedKind(int slot) {
  if (slot < 0 || slot >= kSlots) return kEmptySlot;
  const int kind = initscript::_EquippedSurvivalUnits[slot];
  // Unlocked also range-checks the saved kind, so a stored -1 or 12 gives kEmptySlot.
  return Unlocked(kind) ? kind : kEmptySlot;
}

int UpgradeCost(int level) {
  return Saturate(std::int64_t{level} + 4);
}

int Health(int base, int bonus_per_level, int level) {
  // Base 100, bonus 5, level 3 gives 100 + 5 * 2 = 110; level 1 adds nothing.
  return Saturate(std::int64_t{base} + std::int64_t{bonus_per_level} * (std::int64_t{level} - 1));
}

}  // namespace survival_levels
