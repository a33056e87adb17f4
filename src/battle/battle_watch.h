#pragma once
// Follows a battle from outside, frame by frame, for the run's report: who joined and left
// the registry of living units, the flags' owners, the outcome and the in-battle money. It
// keeps its last figures once the battle's scene has gone.

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fl {
class World;
}

class BattleWatch {
 public:
  // Call after every frame.
  void Observe(fl::World& world);
  // A battle was seen and the main menu has since been loaded.
  bool BackInMenu(const fl::World& world) const;
  void Report(nlohmann::json& report) const;

 private:
  bool seen_battle_ = false;
  std::string outcome_ = "running";
  int penize_ = 0;
  int units_deployed_ = 0;
  int enemies_spawned_ = 0;
  int enemies_killed_ = 0;
  int allies_lost_ = 0;
  std::vector<std::pair<std::string, int>> flags_;
  // Handle slots of units seen in the registry, by side.
  std::set<std::pair<unsigned, unsigned>> allies_, enemies_, aircraft_;
};
