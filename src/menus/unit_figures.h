#pragma once
// The figures the unit information screen shows for each side and kind: health, damage,
// time between shots and deployment price, as the battle's unit templates and prices have
// them, written for the language (decimal comma and the unit of seconds where it has its own).

#include <string>

namespace unit_figures {

inline constexpr int kRows = 4;  // health, damage, seconds between shots, price

struct Figures {
  int health;  // 0: none (the air support has no health of its own)
  int damage;
  const char* seconds;  // between shots, in the "0.35" form
  int price;            // deployment price in a mission
};

// The figures of kind 1 … 8 for side 0 (US) or 1 (Wehrmacht); null for anything else.
const Figures* Of(int side, int kind);
// Row 1 … 4 as it follows its caption: one space, then the figure for `language` (0 … 13).
std::string Row(const Figures& figures, int row, int language);

}  // namespace unit_figures
