#pragma once
// The saved subset of the program-wide state, copied to and from the preference store.
// Save writes every value, Load reads every value (absent keys take their defaults);
// nothing is flushed here, the program's store decides when entries reach the disk.

#include "platform/core/behaviour.h"

class SaveGame : public fl::Behaviour {
 public:
  static void Save();
  static void Load();
};
