/*
 * Maps a side and a slot or kind number to the matching variable in initscript. Slot and
 * BoughtFlag return pointers to the shared values themselves, so writing through one changes the
 * player's state directly. Available and Price answer from the same numbering.
 */
#include "menus/troop_slots.h"

#include "state/initscript.h"

namespace troop_slots {

int* Slot(int side, int slot) {
  if (slot < 1 || slot > kSlots) return nullptr;
  // The array is local but holds addresses of the shared variables, so the returned pointer stays
  // valid after the call.
  int* us[kSlots] = {&initscript::UStroop1, &initscript::UStroop2, &initscript::UStroop3,
                     &initscript::UStroop4, &initscript::UStroop5};
  int* ger[kSlots] = {&initscript::GERtroop1, &initscript::GERtroop2, &initscript::GERtroop3,
                      &initscript::GERtroop4, &initscript::GERtroop5};
  if (side == 0) return us[slot - 1];
  if (side == 1) return ger[slot - 1];
  return nullptr;
}

int* BoughtFlag(int side, int kind) {
  if (kind < kFirstBoughtKind || kind > kKinds) return nullptr;
  int* us[] = {&initscript::USsold4unlocked, &initscript::USsold5unlocked,
               &initscript::USsold6unlocked, &initscript::USsold7unlocked,
               &initscript::USsold8unlocked};
  int* ger[] = {&initscript::GERsold4unlocked, &initscript::GERsold5unlocked,
                &initscript::GERsold6unlocked, &initscript::GERsold7unlocked,
                &initscript::GERsold8unlocked};
  // Kind 6 takes entry 6 - 4 = 2, the sixth kind's flag.
  if (side == 0) return us[kind - kFirstBoughtKind];
  if (side == 1) return ger[kind - kFirstBoughtKind];
  return nullptr;
}

bool Available(int side, int kind) {
  // Checked first because kinds 1 … 3 are answered without BoughtFlag, which would otherwise
  // reject the side.
  if (side != 0 && side != 1) return false;
  if (kind >= 1 && kind < kFirstBoughtKind) return true;
  const int* flag = BoughtFlag(side, kind);
  return flag && *flag == 1;
}

int Price(int kind) {
  constexpr int kPrices[] = {150, 250, 300, 500, 1000};
  if (kind < kFirstBoughtKind || kind > kKinds) return 0;
  return kPrices[kind - kFirstBoughtKind];
}

}  // namespace troop_slots
