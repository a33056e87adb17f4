#pragma once
// Settings the command line forces for one run of the program.

#include <optional>

struct RunOverrides {
  // Interface language kept whatever the store holds; reapplied after every load.
  static inline std::optional<int> language;
};
