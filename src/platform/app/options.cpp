/*
 * Declares the platform's command-line flags on a CLI11 parser and ties them to the fields of an
 * Options object. No argument is read here: the parser keeps references to those fields and fills
 * them when it parses later, so the Options object must still exist then, and a flag that is not
 * given leaves its field's default. Several numeric flags go through validators that turn a bad
 * value into an error message. The headless screen size splits its own text instead, because one
 * argument fills two fields.
 */
#include "platform/app/options.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace fl {
namespace {

// Refuses a value that is not a number or for which `holds` is false, saying what it expected.
CLI::Validator NumberCheck(bool (*holds)(double), const char* expected, const char* name) {
  // CLI11 takes an empty string as acceptance and any other text as the error to show. `expected`
  // is kept as a bare pointer, so callers must pass text that outlives the validator, such as a
  // literal.
  return CLI::Validator(
      [holds, expected](std::string& text) {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !holds(value)) {
          return "expected " + std::string(expected) + ", got " + text;
        }
        return std::string();
      },
      name);
}

// NaN passes every comparison-based check, and a run told to last NaN seconds never ends.
const CLI::Validator kFinite =
    NumberCheck([](double v) { return std::isfinite(v); }, "a finite number", "FINITE");
// CLI11's own positive check names its range's upper end as a 300-digit number.
const CLI::Validator kAboveZero =
    NumberCheck([](double v) { return v > 0.0; }, "a number above 0", "POSITIVE");
const CLI::Validator kFiniteAboveZero =
    NumberCheck([](double v) { return std::isfinite(v) && v > 0.0; }, "a finite number above 0",
                "FINITE, POSITIVE");

}  // namespace

void AddPlatformOptions(CLI::App& cli, Options& o) {
  auto* headless = cli.add_flag("--headless", o.headless,
                                "Run the simulation with no window, GPU or sound device");
  cli.add_option("--scene", o.scene, "Scene to start in, by name or build index");
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of simulated time")
      ->check(kFiniteAboveZero);
  // The run loop tests this limit after a frame has run, so a count of 0 could not be honoured.
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(kAboveZero);
  cli.add_option("--dt", o.dt, "Frame time of a headless run in seconds")
      ->check(kFinite & CLI::Range(0.0001, 1.0));
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--prefs", o.prefs, "Preference file to use");
  cli.add_option("--data", o.data, "Folder of the game's data (found by itself when installed)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--report", o.report, "Write a JSON report at exit to FILE, or - for stdout");
  cli.add_flag("--print-prefs", o.print_prefs, "Print every preference entry and exit");
  cli.add_option("--input", o.input, "Replay scripted input from FILE")->check(CLI::ExistingFile);
  cli.add_option("--record-input", o.record_input,
                 "Write what the player did to FILE as an input script (a window run then steps "
                 "by --dt); --input FILE with the same --seed and --dt plays it again");
  cli.add_option("--window", o.window, "Window size as WxH");
  cli.add_option("--screenshot", o.screenshot,
                 "Write a PNG of the frame at FILE[@SECONDS] and exit")
      ->excludes(headless);  // a headless run draws nothing to write
  cli.add_option("--bake-nav", o.bake_nav,
                 "Build the navigation layers of the scenes this run loads afresh and keep them "
                 "in DIR (the build bakes them so the game need not)");
  cli.add_option_function<std::string>(
      "--screen-size",
      [&o](const std::string& size) {
        int w = 0, h = 0;
        char x = 0;
        // All three parts must be read and the separator must be a small x: 1920x1080 gives 1920,
        // 'x' and 1080, while 1920X1080 or a lone 1920 is refused.
        if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 320 ||
            h < 200 || w > 16384 || h > 16384) {
          throw CLI::ValidationError("--screen-size", "expected WxH, e.g. 1920x1080");
        }
        // Stored only after the checks, so a refused size leaves both defaults untouched.
        o.screen_width = w;
        o.screen_height = h;
      },
      "Screen size a headless run reports, as WxH (default 1920x1080)");
}

}  // namespace fl
