#pragma once
// Follows a survival run from outside, frame by frame, for the run's report: the wave, the
// score, what the player placed, the in-battle money and, once the run is over, the saved
// money and the high score. It keeps its last figures once the survival scene has gone.

#include <nlohmann/json.hpp>

#include <set>
#include <utility>

namespace fl {
class World;
}

class SurvivalWatch {
 public:
  // Call after every frame.
  void Observe(fl::World& world);
  // A survival run was seen and the main menu has since been loaded.
  bool BackInMenu(const fl::World& world) const;
  void Report(nlohmann::json& report) const;

 private:
  bool seen_run_ = false;
  int wave_ = 0;
  int score_ = 0;
  int penize_ = 0;
  int buildings_placed_ = 0;
  int units_placed_ = 0;
  // Handle slots of the placed objects already counted.
  std::set<std::pair<unsigned, unsigned>> placed_;
};
