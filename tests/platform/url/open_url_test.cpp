/*
 * Runs OpenUrl against a launcher that records its calls, to pin down which addresses are passed
 * on and which result each outcome returns. The desktop flag and the launcher are static settings
 * of the opener, so the fixture installs them when built and resets them when destroyed. Tests
 * then change the flag or the launcher's answer to reach the other outcomes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/url/open_url.h"

namespace fl {
namespace {

class OpenUrlTest : public testing::Test {
 protected:
  OpenUrlTest() {
    UrlOpener::SetDesktop(true);
    UrlOpener::SetLauncher([this](const std::string& program, const std::string& address) {
      launched_.push_back({program, address});
      return launch_works_;
    });
  }
  ~OpenUrlTest() override {
    UrlOpener::SetDesktop(false);
    // The launcher holds a pointer to this fixture, so it must be removed before the fixture is
    // gone.
    UrlOpener::SetLauncher(nullptr);
  }

  // One inner list per launch: the program, then the address.
  std::vector<std::vector<std::string>> launched_;
  bool launch_works_ = true;
};

TEST_F(OpenUrlTest, OnlyPlainHttpsAddressesReachTheOpener) {
  const char* refused[] = {
      "",
      "http://frontline44.example.com/privacy",
      "javascript:alert(1)",
      "file:///etc/passwd",
      "https://frontline44.example.com/privacy policy",
      "https://frontline44.example.com/privacy\n--new-window",
      "https://frontline44.example.com/\"$(reboot)\"",
      "https://",
      "https://-rm.example.com/",
      "https://frontline44.example.com:99999/",
      "HTTPS://frontline44.example.com/",
      "https://user@frontline44.example.com/",
  };
  for (const char* address : refused) {
    EXPECT_EQ(OpenUrl(address), UrlOpened::kRefused) << address;
  }
  EXPECT_TRUE(launched_.empty());
  // The prefix has 14 characters, which makes 2015 in total. The address is otherwise well formed,
  // so its length is what refuses it.
  EXPECT_FALSE(IsPlainHttpsAddress(std::string(2001, 'a').insert(0, "https://a.com/")));

  EXPECT_EQ(OpenUrl("https://frontline44.example.com:8443/privacy?lang=de#top"),
            UrlOpened::kLaunched);
  ASSERT_EQ(launched_.size(), 1u);
  // One argument, no shell: the address cannot become a second word.
  EXPECT_EQ(launched_[0],
            (std::vector<std::string>{"xdg-open",
                                      "https://frontline44.example.com:8443/privacy?lang=de#top"}));
}

TEST_F(OpenUrlTest, WithoutADesktopTheAddressIsOnlyLogged) {
  UrlOpener::SetDesktop(false);
  EXPECT_EQ(OpenUrl("https://frontline44.example.com/store"), UrlOpened::kLogged);
  // The recording launcher is still installed, so an empty list shows that it was not called.
  EXPECT_TRUE(launched_.empty());
}

TEST_F(OpenUrlTest, AnOpenerThatCannotStartIsAFailureNotASuccess) {
  launch_works_ = false;
  EXPECT_EQ(OpenUrl("https://frontline44.example.com/store"), UrlOpened::kFailed);
}

}  // namespace
}  // namespace fl
