/*
 * Tests that money is paid, saved and redrawn only for a rewarded ad watched to its end, and that
 * other endings and failures change no money. A test calls Start first, which builds the scene and
 * lets loading settle, then presses the button or calls the manager and moves time on with Run.
 * Results are read from the global money and redraw flag, the store and the captured log. Since
 * the waits are tuned to the service's delays, changing those delays means changing the Run
 * lengths too.
 */
#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "../state/state_test_support.h"
#include "ads/GetAdGO.h"
#include "ads/ad_config.h"
#include "platform/ads/ad_report_pump.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "state/initscript.h"
#include "state/levelcontrol.h"

namespace {

// A main menu with the ad manager and the reward button, over the offline service with
// its default delays (initialised after 0.8 s, loaded 1.5 s later, 5 s countdown).
class AdManagerTest : public state_testing::StoreTest {
 protected:
  AdManagerTest() {
    current_ad_config = AdConfig{"1234567", false};
    // The sink holds this fixture's address and appends to lines_, so it must not stay installed
    // once the fixture is gone.
    fl::log::SetSink([this](fl::log::Level, std::string_view line) { lines_.emplace_back(line); });
  }
  // The body runs before the members are destroyed, so the sink and the global ad pointer are
  // dropped while lines_ and service_ still exist.
  ~AdManagerTest() override {
    fl::log::SetSink(nullptr);
    fl::SetAds(nullptr);
    current_ad_config.reset();
  }

  // The default settle of 3 s outlasts initialisation and loading together, 0.8 + 1.5 = 2.3 s. A
  // shorter one stops while loading is still under way.
  void Start(fl::OfflineAdSettings settings = {}, float settle = 3.0f) {
    service_ = std::make_unique<fl::OfflineAdService>(settings);
    fl::SetAds(service_.get());
    world_.Service<fl::AdReportPump>();
    fl::SceneObject* holder = world_.CreateObject("AdManager");
    holder->set_tag("adtag");
    manager_ = holder->Add<AdManager>();
    fl::SceneObject* reward = world_.CreateObject("RewardButton");
    reward->Add<fl::UiButton>();
    button_ = reward->Add<GetAdGO>();
    Run(settle);  // by default initialised, both placements asked for and answered
    // Reset after settling, so a later true comes from the test's own actions. The 10 below is the
    // starting sum that makes a paid reward read 60.
    levelcontrol::updateprachy = false;
    initscript::plmoney = 10;
  }
  void Run(float seconds) {
    // A part of a step still costs a whole frame: 0.25 s runs three frames, at t = 0, 0.1 and 0.2.
    for (float t = 0; t < seconds; t += 0.1f) world_.Frame(0.1f);
  }
  // Log lines from the first one starting with `from` on.
  std::vector<std::string> LinesFrom(const std::string& from) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // Later lines come along whatever their prefix, so comparing with a one-line list also
      // proves that nothing was logged afterwards.
      if (lines_[i].rfind(from, 0) == 0) return {lines_.begin() + i, lines_.end()};
    }
    return {};
  }

  fl::World world_;
  std::unique_ptr<fl::OfflineAdService> service_;
  AdManager* manager_ = nullptr;
  GetAdGO* button_ = nullptr;
  std::vector<std::string> lines_;
};

TEST_F(AdManagerTest, ARewardAtTheIntegerLimitKeepsTheMoneyThere) {
  Start();
  // One below the limit, so adding 50 would overflow unless the sum stops there.
  initscript::plmoney = std::numeric_limits<int>::max() - 1;
  button_->SpustRewardku();
  Run(6.0f);
  EXPECT_EQ(initscript::plmoney, std::numeric_limits<int>::max());
  EXPECT_EQ(store().GetInt("MoneyKey", -1), std::numeric_limits<int>::max());
}

TEST_F(AdManagerTest, ARewardedAdWatchedToTheEndPaysFiftySavesAndLoadsTheNext) {
  Start();
  ASSERT_TRUE(service_->IsLoaded("rewardedVideo"));
  button_->SpustRewardku();
  EXPECT_TRUE(levelcontrol::updateprachy) << "the money is redrawn at once";
  // Cleared so that the check after the countdown proves the payment raised the flag again, not
  // the press.
  levelcontrol::updateprachy = false;
  EXPECT_FALSE(service_->IsLoaded("rewardedVideo"));

  Run(6.0f);
  EXPECT_EQ(initscript::plmoney, 60);
  EXPECT_EQ(store().GetInt("MoneyKey", -1), 60);
  // This 60 counts stored entries and only happens to equal the money.
  EXPECT_EQ(store().Entries().size(), 60u) << "the whole saved state is written";
  EXPECT_TRUE(levelcontrol::updateprachy);
  // The next load starts when the show ends, about 5 s after the press, and takes 1.5 s. The 6 s
  // already run are too few, 8 s are enough.
  Run(2.0f);
  EXPECT_TRUE(service_->IsLoaded("rewardedVideo"));
  EXPECT_EQ(lines_, (std::vector<std::string>{"InitializationComplete", "AdLoadedvideo",
                                              "AdLoadedrewardedVideo", "ShowStartrewardedVideo",
                                              "ShowCompleterewardedVideoCompleted",
                                              "AdLoadedrewardedVideo"}));
}

TEST_F(AdManagerTest, EveryOtherEndPaysNothingAndLoadsNothing) {
  struct Case {
    const char* name;
    // Empty leaves the ending to how the show runs: the full countdown completes it, closing early
    // skips it.
    std::optional<fl::AdCompletion> forced;
    bool interstitial;
    bool close_early;
    const char* report;
  };
  const Case cases[] = {
      {"skipped", fl::AdCompletion::kSkipped, false, false, "ShowCompleterewardedVideoSkipped"},
      {"undetermined", fl::AdCompletion::kUndetermined, false, false,
       "ShowCompleterewardedVideoUndetermined"},
      {"closed before the countdown", std::nullopt, false, true,
       "ShowCompleterewardedVideoSkipped"},
      {"interstitial watched", std::nullopt, true, false, "ShowCompletevideoCompleted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fl::OfflineAdSettings settings;
    settings.outcome = c.forced;
    Start(settings);
    if (c.interstitial) {
      manager_->DisplayInterstitialAd();
    } else {
      button_->SpustRewardku();
    }
    levelcontrol::updateprachy = false;
    Run(1.0f);
    if (c.close_early) service_->CloseOverlay();
    // With the second before it this makes 9 s, past the 6.5 s that a countdown and a reload would
    // need, so a wrongly requested ad would have shown up as loaded.
    Run(8.0f);
    EXPECT_EQ(initscript::plmoney, 10);
    EXPECT_FALSE(levelcontrol::updateprachy);
    EXPECT_FALSE(store().HasKey("MoneyKey"));
    // Only the interstitial case leaves the rewarded ad unused and so still loaded.
    EXPECT_EQ(service_->IsLoaded("rewardedVideo"), c.interstitial);
    EXPECT_EQ(LinesFrom("ShowComplete"), std::vector<std::string>{c.report});
    // The next Start adds a new manager and button, so the old ones must go first, and the old log
    // with them, or LinesFrom would find the previous case's report.
    world_.ClearScene();
    lines_.clear();
  }
}

TEST_F(AdManagerTest, TheButtonWithNothingReadyOnlyAsksForARedraw) {
  fl::OfflineAdSettings settings;
  settings.fill = false;
  Start(settings);
  EXPECT_EQ(LinesFrom("AdFailedToLoadrewardedVideo"),
            std::vector<std::string>{"AdFailedToLoadrewardedVideoNoFillno advertisement to show"});
  button_->SpustRewardku();
  Run(8.0f);
  EXPECT_TRUE(levelcontrol::updateprachy);
  EXPECT_EQ(initscript::plmoney, 10);
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(LinesFrom("Show"),
            std::vector<std::string>{"ShowFailurerewardedVideoNotReadyplacement not loaded"});
}

TEST_F(AdManagerTest, TheRewardButtonTakesTapsOnlyWhileARewardedAdIsReady) {
  // Reads button_ at each call, so it can be defined before Start has set the pointer.
  const auto takes_taps = [this] { return button_->object().Get<fl::UiButton>()->interactable; };
  // At 1 s the service is initialised (0.8 s) but the load is not due until 2.3 s.
  Start({}, 1.0f);
  EXPECT_FALSE(takes_taps()) << "still loading";
  Run(2.0f);
  EXPECT_TRUE(takes_taps());
  button_->SpustRewardku();
  Run(1.0f);
  EXPECT_FALSE(takes_taps()) << "showing";
  Run(8.0f);
  EXPECT_TRUE(takes_taps()) << "the next one loaded";
}

TEST_F(AdManagerTest, TheRewardButtonStaysDimWhenNoAdvertisementCameBack) {
  fl::OfflineAdSettings no_fill;
  no_fill.fill = false;
  Start(no_fill);
  EXPECT_FALSE(button_->object().Get<fl::UiButton>()->interactable);
}

TEST_F(AdManagerTest, AFailedInitialisationOnlyLogsAndLaterRequestsOnlyLogFailures) {
  fl::OfflineAdSettings settings;
  settings.initialization_failure = fl::AdInitializationError::kNoConnection;
  Start(settings);
  manager_->LoadRewardedAd();
  manager_->DisplayInterstitialAd();
  Run(2.0f);
  // The show failure is logged before the load failure although the load was asked for first.
  // Comparing the whole log also shows that the failed start led to no requests beyond these two.
  EXPECT_EQ(lines_, (std::vector<std::string>{
                        "InitializationFailedNoConnectionoffline service refused to start",
                        "ShowFailurevideoNotInitializedservice not initialised",
                        "AdFailedToLoadrewardedVideoNotInitializedservice not initialised"}));
  EXPECT_FALSE(store().dirty());
}

TEST_F(AdManagerTest, ARewardedShowThatOutlivesItsSceneIsPaidOnlyWhenWatched) {
  struct Case {
    const char* name;
    bool close_early;
    bool paid;
  };
  // The unpaid case has to come first: nothing here clears the store between cases, so a saved
  // MoneyKey would fail its HasKey check.
  const Case cases[] = {{"closed early", true, false}, {"watched to the end", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    lines_.clear();
    button_->SpustRewardku();
    // The manager and button go while the ad is still showing. Neither pointer may be used again
    // until the next Start.
    world_.ClearScene();
    Run(1.0f);
    if (c.close_early) service_->CloseOverlay();
    Run(8.0f);
    EXPECT_EQ(initscript::plmoney, c.paid ? 60 : 10);
    EXPECT_EQ(store().HasKey("MoneyKey"), c.paid);
    EXPECT_EQ(store().GetInt("MoneyKey", 10), c.paid ? 60 : 10);
    // A count of one also means no new ad was loaded after the payment, unlike when the scene is
    // still there.
    EXPECT_EQ(LinesFrom("ShowComplete").size(), 1u) << "the end is logged, not lost";
    EXPECT_FALSE(service_->busy());
  }
}

}  // namespace
