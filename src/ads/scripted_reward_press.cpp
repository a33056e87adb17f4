#include "ads/scripted_reward_press.h"

#include "ads/AdManager.h"
#include "ads/GetAdGO.h"

std::optional<std::string> ScriptedRewardPress::AfterFrame(fl::World& world) {
  if (service_.busy()) return std::nullopt;
  if (pressed_) return "rewarded-ad-answered";
  GetAdGO* button = world.FindBehaviour<GetAdGO>();
  const AdManager* manager = button ? button->adman.get() : nullptr;
  // Before its first frame the ad manager has not yet asked the service for anything.
  if (!manager || !manager->had_first_frame()) return std::nullopt;
  button->SpustRewardku();
  pressed_ = true;
  return std::nullopt;
}
