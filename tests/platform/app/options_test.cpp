/*
 * Feeds command lines to the platform's option parser and checks the refusal text, or that there
 * is none. ParseError builds a new CLI::App and Options on each call, so no parsed value carries
 * over from one case to the next, and it turns a thrown parse error into a string for the tests to
 * search or compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/options.h"

namespace fl {
namespace {

// Parses `args` as the program's command line; the error text, or "" when accepted.
std::string ParseError(std::vector<std::string> args) {
  CLI::App cli{"test"};
  Options options;
  AddPlatformOptions(cli, options);
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    cli.parse(args);
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  return "";
}

TEST(OptionsTest, RefusesRunsThatCouldNeverEndOrWouldWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--seconds", "nan"}, "finite"},
      {{"--seconds", "inf"}, "finite"},
      {{"--dt", "nan"}, "finite"},
      {{"--dt", "-nan"}, "finite"},
      {{"--headless", "--screenshot", "out.png"}, "excludes"},
      {{"--seconds", "0"}, "--seconds: expected a finite number above 0, got 0"},
      {{"--seconds", "-1"}, "expected a finite number above 0, got -1"},
      {{"--frames", "0"}, "--frames: expected a number above 0, got 0"},
      {{"--frames", "abc"}, "expected a number above 0, got abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    // The expected text may sit anywhere in the message. An accepted command line gives "", where
    // none of these fragments is found, so a case that is wrongly accepted fails here too.
    EXPECT_NE(ParseError(c.args).find(c.error), std::string::npos) << ParseError(c.args);
  }
}

TEST(OptionsTest, AcceptsFiniteTimesAndAHeadlessRunWithoutAPicture) {
  EXPECT_EQ(ParseError({"--headless", "--seconds", "2.5", "--dt", "0.02"}), "");
  EXPECT_EQ(ParseError({"--headless", "--frames", "1", "--seconds", "0.001"}), "");
  EXPECT_EQ(ParseError({"--screenshot", "out.png@1"}), "");
}

}  // namespace
}  // namespace fl
