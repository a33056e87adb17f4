#pragma once
// Follows the main menu from outside for the run's report: which screen the player is on.

#include <nlohmann/json.hpp>

#include <string>

namespace fl {
class World;
}

class MenuWatch {
 public:
  // Call after every frame.
  void Observe(const fl::World& world);
  // Adds "menu_screen" when the run ended in the main menu.
  void Report(nlohmann::json& report) const;

 private:
  std::string screen_;  // empty outside the menu
};
