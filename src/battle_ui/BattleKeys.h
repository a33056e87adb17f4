#pragma once
// Desktop keys in a battle: 1 … 5 press the deployment buttons of the five troop slots, as a
// tap would; Space or P pauses and continues. Remembers that a keyboard was used, so the
// cards can show their keys.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class BattleKeys : public fl::Behaviour {
 public:
  static inline bool keyboardUsed = false;

  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void PressSlot(int slot);
  void TogglePause();
};
