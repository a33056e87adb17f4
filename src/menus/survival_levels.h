#pragma once
// The saved survival kinds as the survival barracks reads them. The saved arrays are outside
// input: a level below 1 counts as 1, an unlock flag other than 1 as locked, and sums stop at
// the integer limit instead of wrapping.

namespace survival_levels {

inline constexpr int kKinds = 8;  // Private … Tank
inline constexpr int kSlots = 5;
inline constexpr int kEmptySlot = -1;

// The level of kind 0 … 7, at least 1; 1 for any other kind.
int Level(int kind);
bool Unlocked(int kind);
// The kind equipped in slot 0 … 4, or kEmptySlot when the slot is empty, holds no kind or
// holds one that is locked.
int EquippedKind(int slot);
// What raising a kind from `level` costs: the level plus 4.
int UpgradeCost(int level);
// Base health plus the bonus for each level above 1.
int Health(int base, int bonus_per_level, int level);

}  // namespace survival_levels
