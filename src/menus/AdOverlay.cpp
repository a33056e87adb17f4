/*
 * Polls the advertising client each frame and mirrors its state into the card, so no copy of that
 * state is kept here. EveryFrame reads the showing record and sets card, page and countdown from
 * it; Close goes the other way and tells the service to end. Both reach the service through
 * OfflineService, whose cast gives null for another client.
 */
#include "menus/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/ad_client.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/core/world.h"
#include "platform/ui/ui_label.h"
#include "state/levelcontrol.h"

namespace {

fl::OfflineAdService* OfflineService() {
  return dynamic_cast<fl::OfflineAdService*>(&fl::Ads());
}

// Calls SetActive only on a change, since EveryFrame asks for the same state again and again; a
// null object is ignored.
void Show(fl::SceneObject* object, bool shown) {
  if (object && object->active_self() != shown) object->SetActive(shown);
}

}  // namespace

void AdOverlay::Register(fl::TypeTable& table) {
  table.Type<AdOverlay>("AdOverlay")
      .Field("_Card", &AdOverlay::_Card)
      .Field("_CampaignPage", &AdOverlay::_CampaignPage)
      .Field("_SurvivalPage", &AdOverlay::_SurvivalPage)
      .Field("_CountdownText", &AdOverlay::_CountdownText)
      .Operation("Close", &AdOverlay::Close);
}

void AdOverlay::EveryFrame() {
  const fl::OfflineAdService* service = OfflineService();
  const auto* showing = service && service->showing() ? &*service->showing() : nullptr;
  Show(_Card.get(), showing != nullptr);
  if (!showing) return;
  Show(_CampaignPage.get(), showing->card == fl::AdCard::kCampaign);
  Show(_SurvivalPage.get(), showing->card == fl::AdCard::kSurvival);
  if (_CountdownText) {
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when no time remains; a negative
    // remainder counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(showing->seconds_left, 0.0f)));
    _CountdownText->text = std::to_string(seconds);
  }
}

void AdOverlay::Close() {
  if (levelcontrol* menu = world().FindBehaviour<levelcontrol>()) menu->CreateClickSound();
  if (fl::OfflineAdService* service = OfflineService()) service->CloseOverlay();
  Show(_Card.get(), false);
}
