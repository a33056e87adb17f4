#pragma once
// An advertising service with no network: after realistic delays it reports the client
// initialised and placements loaded (or the failures its settings ask for); a show puts
// up a full-screen overlay of our own with a countdown. The overlay ends by itself when
// the countdown runs out (completed); closing it earlier counts as skipped.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ads/ad_client.h"
#include "platform/ads/offline_ad_settings.h"

namespace fl {

// What the overlay advertises: the game's own modes, taking turns.
enum class AdCard { kCampaign, kSurvival };

struct ShowingAd {
  std::string placement;
  AdCard card = AdCard::kCampaign;
  bool started = false;    // the show-start report has gone out
  float seconds_left = 0;  // of the countdown
};

class OfflineAdService : public AdClient {
 public:
  explicit OfflineAdService(OfflineAdSettings settings) : settings_(std::move(settings)) {}

  void Initialize(const std::string& game_id, bool test_mode,
                  AdInitializationListener listener) override;
  void Load(const std::string& placement, AdLoadListener listener) override;
  void Show(const std::string& placement, AdShowListener listener) override;
  void DeliverReports(float seconds) override;

  bool initialized() const { return initialized_; }
  bool IsLoaded(std::string_view placement) const;
  // True while a request has a report still to come.
  bool busy() const { return !due_.empty() || showing_.has_value(); }
  const std::optional<ShowingAd>& showing() const { return showing_; }
  // The player closes the overlay.
  void CloseOverlay();

 private:
  void Schedule(float delay, std::function<void()> report);
  void StartShow(int serial);
  void EndShow(AdCompletion natural);

  OfflineAdSettings settings_;
  double now_ = 0.0;
  std::multimap<double, std::function<void()>> due_;  // equal times keep request order
  bool initialized_ = false;
  std::set<std::string, std::less<>> loaded_;
  std::optional<ShowingAd> showing_;
  AdShowListener show_listener_;
  double countdown_end_ = 0.0;
  int show_serial_ = 0;
  AdCard next_card_ = AdCard::kCampaign;
};

}  // namespace fl
