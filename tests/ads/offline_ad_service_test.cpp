/*
 * Checks the offline ad service with hand-fed time: calls to Initialize, Load, Show and
 * CloseOverlay queue work, and DeliverReports advances the clock and calls the listeners. A
 * Recorder turns the reports into lines, so both their content and their order can be compared.
 * With the default delays, initialisation takes 0.8 s, a load 1.5 s, and a show starts after 0.3 s
 * and counts down 5 s. The last test covers the parsing of the settings behind these delays and
 * forced failures.
 */
#include "platform/ads/offline_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fl {
namespace {

// Records every report as one line, in arrival order.
struct Recorder {
  std::vector<std::string> reports;
  // The listeners capture this, so the recorder must stay in place for as long as the service can
  // still deliver to them.
  AdInitializationListener Init() {
    return {[this] { reports.push_back("initialised"); },
            [this](AdInitializationError e, const std::string&) {
              reports.push_back("init failed " + std::string(NameOf(e)));
            }};
  }
  AdLoadListener Load() {
    return {[this](const std::string& p) { reports.push_back("loaded " + p); },
            [this](const std::string& p, AdLoadError e, const std::string&) {
              reports.push_back("load failed " + p + " " + std::string(NameOf(e)));
            }};
  }
  AdShowListener Show() {
    return {[this](const std::string& p, AdShowError e, const std::string&) {
              reports.push_back("show failed " + p + " " + std::string(NameOf(e)));
            },
            [this](const std::string& p) { reports.push_back("started " + p); },
            [this](const std::string& p) { reports.push_back("clicked " + p); },
            [this](const std::string& p, AdCompletion s) {
              reports.push_back("completed " + p + " " + std::string(NameOf(s)));
            }};
  }
};

// The load's 1.5 s run from the request, not from the end of initialisation: the clock reads 0.79,
// then 0.81 (initialised), then 1.51 (loaded).
TEST(OfflineAdServiceTest, ReportsComeOnlyFromDeliveryAfterTheirDelays) {
  OfflineAdService service{OfflineAdSettings{}};
  Recorder r;
  service.Initialize("1234567", false, r.Init());
  service.Load("video", r.Load());  // asked during initialisation: judged when due
  service.Show("video", r.Show());  // too early
  EXPECT_TRUE(r.reports.empty());
  // A delivery of no time still hands over what is already due, here the refused show.
  service.DeliverReports(0.0f);
  EXPECT_EQ(r.reports, std::vector<std::string>{"show failed video NotInitialized"});
  service.DeliverReports(0.79f);
  EXPECT_FALSE(service.initialized());
  service.DeliverReports(0.02f);
  EXPECT_TRUE(service.initialized());
  service.DeliverReports(0.7f);
  EXPECT_EQ(r.reports.back(), "loaded video");
  EXPECT_TRUE(service.IsLoaded("video"));

  OfflineAdService strict{OfflineAdSettings{}};
  // The letter makes the identifier invalid, yet the refusal too arrives through a delivery and
  // not from the call.
  strict.Initialize("12x4567", false, r.Init());
  strict.DeliverReports(1.0f);
  EXPECT_EQ(r.reports.back(), "init failed InvalidArgument");
}

TEST(OfflineAdServiceTest, AShowCountsDownAndEndsCompletedUnlessClosedEarly) {
  OfflineAdService service{OfflineAdSettings{}};
  Recorder r;
  service.Initialize("1234567", false, r.Init());
  service.DeliverReports(1.0f);
  service.Load("rewardedVideo", r.Load());
  service.Load("video", r.Load());
  service.DeliverReports(2.0f);
  r.reports.clear();

  service.Show("rewardedVideo", r.Show());
  // Refused although the first show has not started yet: a pending show already blocks the next
  // one.
  service.Show("video", r.Show());
  service.DeliverReports(0.5f);
  ASSERT_TRUE(service.showing());
  EXPECT_EQ(service.showing()->card, AdCard::kCampaign);
  service.DeliverReports(2.0f);
  // The clock is at 2.5 s, so the show has run 2.2 s of its 5 s.
  EXPECT_FLOAT_EQ(service.showing()->seconds_left, 2.8f);  // started at 0.3 s
  // Brings the clock to 6 s, past the end at 5.3 s.
  service.DeliverReports(3.5f);
  EXPECT_FALSE(service.showing());
  EXPECT_EQ(r.reports,
            (std::vector<std::string>{"show failed video AlreadyShowing", "started rewardedVideo",
                                      "completed rewardedVideo Completed"}));
  EXPECT_FALSE(service.IsLoaded("rewardedVideo")) << "a shown ad is used up";

  r.reports.clear();
  // The earlier refusal did not use up this ad, so it can be shown without another load.
  service.Show("video", r.Show());
  service.DeliverReports(1.0f);
  EXPECT_EQ(service.showing()->card, AdCard::kSurvival) << "the cards take turns";
  // Closing queues the Skipped report, which the following zero-length delivery hands over.
  service.CloseOverlay();
  service.DeliverReports(0.0f);
  EXPECT_EQ(r.reports, (std::vector<std::string>{"started video", "completed video Skipped"}));
  service.DeliverReports(10.0f);
  EXPECT_EQ(r.reports.size(), 2u) << "the countdown of a closed show reports nothing";
}

// The same calls run for each case, so the lists differ just where the setting steps in. Without a
// fill the later show fails as not ready; a player error leaves the load untouched; a forced
// outcome replaces Completed after a full countdown.
TEST(OfflineAdServiceTest, SettingsForceFailuresAndOutcomes) {
  struct Case {
    const char* name;
    OfflineAdSettings settings;
    std::vector<std::string> reports;
  };
  OfflineAdSettings nofill, broken, skipped;
  nofill.fill = false;
  broken.show_failure = AdShowError::kPlayerError;
  skipped.outcome = AdCompletion::kSkipped;
  const std::vector<Case> cases = {
      {"no fill",
       nofill,
       {"initialised", "load failed rewardedVideo NoFill", "show failed rewardedVideo NotReady"}},
      {"player error",
       broken,
       {"initialised", "loaded rewardedVideo", "show failed rewardedVideo PlayerError"}},
      {"skipped",
       skipped,
       {"initialised", "loaded rewardedVideo", "started rewardedVideo",
        "completed rewardedVideo Skipped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineAdService service{c.settings};
    Recorder r;
    service.Initialize("1234567", false, r.Init());
    service.DeliverReports(1.0f);
    service.Load("rewardedVideo", r.Load());
    service.DeliverReports(2.0f);
    service.Show("rewardedVideo", r.Show());
    // One long step crosses both the start at 0.3 s and the end at 5.3 s, and both must still be
    // reported in order.
    service.DeliverReports(10.0f);
    EXPECT_EQ(r.reports, c.reports);
  }
}

TEST(OfflineAdSettingsTest, ParsesNamedKindsAndRefusesWhatItDoesNotKnow) {
  struct Case {
    const char* json;
    const char* error;  // part of the message, "" = accepted
  };
  // A misspelt key is refused rather than ignored, and null is accepted for show_failure. The
  // expected text names the offending key, so a message about another fault would not pass.
  const Case cases[] = {
      {R"({"fill": false, "outcome": "Skipped", "countdown_seconds": 2})", ""},
      {R"({"initialization_failure": "NoConnection", "show_failure": null})", ""},
      {R"({"fil": true})", "unknown key \"fil\""},
      {R"({"outcome": "Watched"})", "\"outcome\""},
      {R"({"show_failure": 3})", "\"show_failure\""},
      {R"({"load_seconds": -1})", "\"load_seconds\""},
      {R"([])", "expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    const auto parsed = ParseOfflineAdSettings(nlohmann::json::parse(c.json), {}, error);
    if (*c.error == '\0') {
      EXPECT_TRUE(parsed) << error;
    } else {
      EXPECT_FALSE(parsed);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  std::string error;
  const auto s = ParseOfflineAdSettings(
      nlohmann::json::parse(R"({"fill": false, "outcome": "Skipped"})"), {}, error);
  // Stops the test here on failure, since the lines below dereference the result.
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->fill);
  EXPECT_EQ(s->outcome, AdCompletion::kSkipped);
  EXPECT_EQ(s->load_seconds, OfflineAdSettings{}.load_seconds) << "missing keys keep the base";
}

}  // namespace
}  // namespace fl
