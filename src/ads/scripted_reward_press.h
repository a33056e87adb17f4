#pragma once
// Presses the main menu's reward button once, for headless runs: as soon as a reward
// button exists and the advertising service has answered everything asked of it so far
// (the rewarded placement loaded, or its failure reported). The run may end once the
// service has answered the press as well.

#include <optional>
#include <string>

#include "platform/ads/offline_ad_service.h"
#include "platform/core/world.h"

class ScriptedRewardPress {
 public:
  explicit ScriptedRewardPress(const fl::OfflineAdService& service) : service_(service) {}

  // Called after every frame; gives an exit reason once the press has been answered.
  std::optional<std::string> AfterFrame(fl::World& world);

 private:
  const fl::OfflineAdService& service_;
  bool pressed_ = false;
};
