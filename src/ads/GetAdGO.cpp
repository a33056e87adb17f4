/*
 * Finds the ad manager once, at creation, and keeps a handle to it. A press without a manager
 * shows no advertisement but still sets the redraw flag.
 */
#include "ads/GetAdGO.h"

#include "platform/core/world.h"
#include "state/levelcontrol.h"

void GetAdGO::Created() {
  adgo = world().FindWithTag("adtag");
  adman = adgo ? adgo->Get<AdManager>() : nullptr;
}

void GetAdGO::SpustRewardku() {
  if (AdManager* manager = adman.get()) manager->DisplayRewardedAd();
  // At once, before any reward has arrived.
  levelcontrol::updateprachy = true;
}

void GetAdGO::Register(fl::TypeTable& table) {
  table.Type<GetAdGO>("GetAdGO").Operation("SpustRewardku", &GetAdGO::SpustRewardku);
}
