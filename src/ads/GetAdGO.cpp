/*
 * Looks up the ad manager once at creation, then copies its readiness to the button every frame
 * and passes presses on to it.
 */
#include "ads/GetAdGO.h"

#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "state/levelcontrol.h"

void GetAdGO::Created() {
  adgo = world().FindWithTag("adtag");
  // With no tagged object adman is null, which keeps the button disabled and makes a press request
  // nothing.
  adman = adgo ? adgo->Get<AdManager>() : nullptr;
}

void GetAdGO::EveryFrame() {
  if (auto* button = object().Get<fl::UiButton>()) {
    const AdManager* manager = adman.get();
    button->interactable = manager && manager->RewardedAdReady();
  }
}

void GetAdGO::SpustRewardku() {
  if (AdManager* manager = adman.get()) manager->DisplayRewardedAd();
  // At once, before any reward has arrived.
  levelcontrol::updateprachy = true;
}

void GetAdGO::Register(fl::TypeTable& table) {
  table.Type<GetAdGO>("GetAdGO").Operation("SpustRewardku", &GetAdGO::SpustRewardku);
}
