/*
 * Holds the fixed figures per side and kind and turns one of them into the text of a panel row. Of
 * picks the entry, and Row formats it; only the seconds row depends on the language.
 */
#include "menus/unit_figures.h"

#include <string_view>

namespace unit_figures {
namespace {

// Entry kind - 1, in the order health, damage, seconds, price: kind 4 has 350, 2, "0.2" and 150.
// Seconds are text, so "5.0" keeps its zero.
constexpr Figures kUs[8] = {
    {50, 10, "1.1", 40}, {120, 4, "0.35", 60}, {50, 15, "5.0", 95},  {350, 2, "0.2", 150},
    {80, 5, "1.0", 100}, {60, 5, "1.2", 80},   {0, 500, "1.0", 250}, {700, 500, "1.1", 600},
};
constexpr Figures kGer[8] = {
    {50, 15, "1.8", 35}, {130, 2, "0.3", 70}, {50, 10, "4.5", 80},  {320, 2, "0.2", 130},
    {70, 5, "1.1", 150}, {50, 5, "1.0", 100}, {0, 500, "1.0", 300}, {700, 500, "8.0", 500},
};

struct NumberStyle {
  char decimal_mark;
  std::string_view seconds;  // what follows the number, with its own spacing
};

// en fr de pl es it ja cs ko zh hi ar tr ru. The space before a unit does not break.
constexpr NumberStyle kStyles[14] = {
    {'.', "\u00a0s"},   {',', "\u00a0s"}, {',', "\u00a0s"},  {',', "\u00a0s"}, {',', "\u00a0s"},
    {',', "\u00a0s"},   {'.', "秒"},      {',', "\u00a0s"},  {'.', "초"},      {'.', "秒"},
    {'.', "\u00a0सेकंड"}, {'.', "\u00a0ث"}, {',', "\u00a0sn"}, {',', "\u00a0с"},
};

std::string Seconds(std::string_view number, int language) {
  // An unknown language falls back to entry 0. For language 2, "0.35" becomes "0,35" followed by a
  // non-breaking space and "s".
  const NumberStyle& style = kStyles[(language >= 0 && language < 14) ? language : 0];
  std::string text(number);
  for (char& c : text) {
    if (c == '.') c = style.decimal_mark;
  }
  return text + std::string(style.seconds);
}

}  // namespace

const Figures* Of(int side, int kind) {
  if (kind < 1 || kind > 8) return nullptr;
  if (side == 0) return &kUs[kind - 1];
  if (side == 1) return &kGer[kind - 1];
  return nullptr;
}

std::string Row(const Figures& figures, int row, int language) {
  switch (row) {
    case 1:
      // A health of 0, as kind 7 has on both sides, is shown as dashes.
      return figures.health > 0 ? " " + std::to_string(figures.health) : " ---";
    case 2:
      return " " + std::to_string(figures.damage);
    case 3:
      return " " + Seconds(figures.seconds, language);
    case 4:
      return " " + std::to_string(figures.price);
    default:
      return "";
  }
}

}  // namespace unit_figures
