#pragma once
// The command line of the program. Flag names and report keys are a contract that
// scripts and checks rely on.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace fl {

struct Options {
  bool headless = false;
  std::string scene;  // name or build index; empty = build index 0
  std::optional<double> seconds;
  std::optional<long> frames;
  double dt = 1.0 / 60.0;
  std::uint64_t seed = 1;
  std::string prefs;   // empty = the default file in the user's data folder
  std::string data;    // empty = the game's data folder
  std::string report;  // file, or "-" for standard output
  bool print_prefs = false;
  std::string input;         // scripted input file
  std::string record_input;  // where to write what the player did, as an input script
  std::string window;        // WxH
  std::string screenshot;    // FILE[@SECONDS]
  std::string bake_nav;      // folder that keeps the navigation layers this run builds
  int screen_width = 1920;   // the screen size a headless run reports
  int screen_height = 1080;
};

// Adds the platform's flags to `cli`; the game adds its own beside them.
void AddPlatformOptions(CLI::App& cli, Options& options);

}  // namespace fl
