#pragma once
// The game's only contact with the advertising service: initialises the client on its
// first frame, loads and shows interstitial and rewarded placements, logs every report,
// and pays 50 money for a rewarded advertisement watched to the end.

#include <string>

#include "platform/ads/ad_client.h"
#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class AdManager : public fl::Behaviour {
 public:
  AdManager();

  void FirstFrame() override;

  void LoadInterstitialAd();
  void LoadRewardedAd();
  void LoadAd(const std::string& pPlacementId);
  void DisplayInterstitialAd();
  void DisplayRewardedAd();
  // A rewarded advertisement has loaded and not been shown yet.
  bool RewardedAdReady() const { return rewarded_ready_; }

  // Reports of the three listener roles.
  void InitializationComplete();
  void InitializationFailed(fl::AdInitializationError pError, const std::string& pMessage);
  void AdLoaded(const std::string& pPlacementId);
  void AdFailedToLoad(const std::string& pPlacementId, fl::AdLoadError pError,
                      const std::string& pMessage);
  void ShowFailure(const std::string& pPlacementId, fl::AdShowError pError,
                   const std::string& pMessage);
  void ShowStart(const std::string& pPlacementId);
  void ShowClick(const std::string& pPlacementId);
  void ShowComplete(const std::string& pPlacementId, fl::AdCompletion pState);

  // An older report set, kept for callers that still name it; the client delivers none.
  void AdFinished(const std::string& pResult);
  void AdReady(const std::string& pPlacementId);
  void AdError(const std::string& pMessage);
  void AdStarted(const std::string& pPlacementId);

  static void Register(fl::TypeTable& table);

 private:
  fl::AdInitializationListener InitializationListener();
  fl::AdLoadListener LoadListener();
  fl::AdShowListener ShowListener();

  std::string _ActualId;
  std::string _InterstitialId = "video";
  std::string _RewardedId = "rewardedVideo";
  bool TestMode = false;
  bool rewarded_ready_ = false;
};
