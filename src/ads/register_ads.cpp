#include "ads/register_ads.h"

#include "ads/AdManager.h"
#include "ads/GetAdGO.h"

// The ad manager first: the reward button looks it up.
void RegisterAdsTypes(fl::TypeTable& table) {
  AdManager::Register(table);
  GetAdGO::Register(table);
}
