/*
 * Sends load and show requests to the advertising client and turns its reports into state changes.
 * Initialisation comes first, and its success report requests both placements. Load and show
 * requests carry listeners that find their way back to the manager through a fl::Ref.
 * rewarded_ready_ follows the rewarded placement through load, failed load and show start; a
 * rewarded show watched to the end pays out and requests the next one.
 */
#include "ads/AdManager.h"

#include "ads/ad_config.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "state/SaveGame.h"
#include "state/initscript.h"
#include "state/levelcontrol.h"

namespace {

constexpr int kRewardMoney = 50;

// Reports may come after the scene that asked has gone; they then reach nobody, except
// the end of a show (see ShowListener).
template <typename... Args>
auto ToManager(AdManager* manager, void (AdManager::*report)(Args...)) {
  // The handle is resolved when a report arrives, not when the listener is built; a captured raw
  // pointer would dangle once the manager is destroyed.
  return [self = fl::Ref<AdManager>(manager), report](auto&&... args) {
    if (AdManager* m = self.get()) (m->*report)(args...);
  };
}

void PayReward() {
  // Saturating, because a plain addition could overflow near the type's maximum; an ordinary
  // balance of 120 becomes 170.
  initscript::plmoney = fl::SaturatingAdd(initscript::plmoney, kRewardMoney);
  levelcontrol::updateprachy = true;
  // Saved last: before the addition, plmoney would still hold the old balance.
  SaveGame::Save();
}

}  // namespace

AdManager::AdManager() {
  // The settings are copied once, so current_ad_config must be set before a manager is
  // constructed; without it the id stays empty and test mode off.
  if (current_ad_config) {
    _ActualId = current_ad_config->game_id;
    TestMode = current_ad_config->test_mode;
  }
}

void AdManager::FirstFrame() {
  fl::Ads().Initialize(_ActualId, TestMode, InitializationListener());
}

fl::AdInitializationListener AdManager::InitializationListener() {
  return {ToManager(this, &AdManager::InitializationComplete),
          ToManager(this, &AdManager::InitializationFailed)};
}

fl::AdLoadListener AdManager::LoadListener() {
  return {ToManager(this, &AdManager::AdLoaded), ToManager(this, &AdManager::AdFailedToLoad)};
}

fl::AdShowListener AdManager::ShowListener() {
  // A show outlives a scene change; a rewarded one watched to the end is still paid for.
  auto completed = [self = fl::Ref<AdManager>(this), rewarded = _RewardedId](
                       const std::string& placement, fl::AdCompletion state) {
    // A live manager pays through its own ShowComplete, and returning here prevents a second
    // payment below. The lines below use the copied id, since _RewardedId cannot be read once the
    // manager is gone.
    if (AdManager* m = self.get()) return m->ShowComplete(placement, state);
    fl::log::Info("ShowComplete{}{} after its scene ended", placement, fl::NameOf(state));
    if (placement == rewarded && state == fl::AdCompletion::kCompleted) PayReward();
  };
  return {ToManager(this, &AdManager::ShowFailure), ToManager(this, &AdManager::ShowStart),
          ToManager(this, &AdManager::ShowClick), completed};
}

void AdManager::LoadInterstitialAd() {
  LoadAd(_InterstitialId);
}
void AdManager::LoadRewardedAd() {
  LoadAd(_RewardedId);
}
void AdManager::LoadAd(const std::string& pPlacementId) {
  fl::Ads().Load(pPlacementId, LoadListener());
}
void AdManager::DisplayInterstitialAd() {
  fl::Ads().Show(_InterstitialId, ShowListener());
}
void AdManager::DisplayRewardedAd() {
  fl::Ads().Show(_RewardedId, ShowListener());
}

// Every report logs its own name immediately followed by its arguments.

void AdManager::InitializationComplete() {
  fl::log::Info("InitializationComplete");
  // Both loads wait for this success report; a failed initialisation is only logged and requests
  // neither placement.
  LoadInterstitialAd();
  LoadRewardedAd();
}

void AdManager::InitializationFailed(fl::AdInitializationError pError,
                                     const std::string& pMessage) {
  fl::log::Info("InitializationFailed{}{}", fl::NameOf(pError), pMessage);
}

void AdManager::AdLoaded(const std::string& pPlacementId) {
  fl::log::Info("AdLoaded{}", pPlacementId);
  // Only the rewarded placement has a readiness flag; an interstitial load is just logged.
  if (pPlacementId == _RewardedId) rewarded_ready_ = true;
}

void AdManager::AdFailedToLoad(const std::string& pPlacementId, fl::AdLoadError pError,
                               const std::string& pMessage) {
  fl::log::Info("AdFailedToLoad{}{}{}", pPlacementId, fl::NameOf(pError), pMessage);
  if (pPlacementId == _RewardedId) rewarded_ready_ = false;
}

void AdManager::ShowFailure(const std::string& pPlacementId, fl::AdShowError pError,
                            const std::string& pMessage) {
  fl::log::Info("ShowFailure{}{}{}", pPlacementId, fl::NameOf(pError), pMessage);
}

void AdManager::ShowStart(const std::string& pPlacementId) {
  fl::log::Info("ShowStart{}", pPlacementId);
  if (pPlacementId == _RewardedId) rewarded_ready_ = false;  // a shown advertisement is used up
}

void AdManager::ShowClick(const std::string& pPlacementId) {
  fl::log::Info("ShowClick{}", pPlacementId);
}

void AdManager::ShowComplete(const std::string& pPlacementId, fl::AdCompletion pState) {
  fl::log::Info("ShowComplete{}{}", pPlacementId, fl::NameOf(pState));
  // Both conditions must hold: a completed interstitial, or a rewarded show that ended any other
  // way, pays nothing and requests no load.
  if (pPlacementId != _RewardedId || pState != fl::AdCompletion::kCompleted) return;
  PayReward();
  // ShowStart cleared the flag, so a fresh load is needed before RewardedAdReady can be true
  // again.
  LoadRewardedAd();
}

void AdManager::AdFinished(const std::string& pResult) {
  fl::log::Info("AdFinished{}", pResult);
}
void AdManager::AdReady(const std::string& pPlacementId) {
  fl::log::Info("AdReady{}", pPlacementId);
}
void AdManager::AdError(const std::string& pMessage) {
  fl::log::Info("AdError{}", pMessage);
}
void AdManager::AdStarted(const std::string& pPlacementId) {
  fl::log::Info("AdStarted{}", pPlacementId);
}

void AdManager::Register(fl::TypeTable& table) {
  table.Type<AdManager>("AdManager")
      .Operation("LoadInterstitialAd", &AdManager::LoadInterstitialAd)
      .Operation("LoadRewardedAd", &AdManager::LoadRewardedAd)
      .Operation("DisplayInterstitialAd", &AdManager::DisplayInterstitialAd)
      .Operation("DisplayRewardedAd", &AdManager::DisplayRewardedAd);
}
