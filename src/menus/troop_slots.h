#pragma once
// The player's five troop slots and bought unit kinds of each side, as the barracks and the
// shop read and write them. Side 0 is the US, 1 the Wehrmacht; any other side has neither.

namespace troop_slots {

inline constexpr int kSlots = 5;
inline constexpr int kKinds = 8;
inline constexpr int kFirstBoughtKind = 4;  // kinds 1 … 3 are there from the start

// The saved slot 1 … 5 of a side; null for any other side or slot.
int* Slot(int side, int slot);
// The bought flag of kind 4 … 8 of a side; null for any other side or kind.
int* BoughtFlag(int side, int kind);
// Kinds 1 … 3 always, kinds 4 … 8 once bought (the flag holds exactly 1); false for any other
// side or kind.
bool Available(int side, int kind);
// What the shop charges for kind 4 … 8; 0 for any other kind.
int Price(int kind);

}  // namespace troop_slots
