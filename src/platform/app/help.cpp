/*
 * Rewrites the help page of a command-line app whose flags are already defined: it sets the
 * introduction and closing text, then puts each option under a heading for players or for testing.
 */
#include "platform/app/help.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fl {
namespace {

// A raw string, so its line breaks and aligned columns are part of the text.
constexpr std::string_view kDescription =
    R"(Frontline 44: a Second World War lane-battle strategy game.

Run it with no options to start the game in a window at the main menu. The mouse is one
finger: click to press, drag to scroll the battlefield, hold a unit card to read its figures.
The wheel or ctrl + drag zooms; on the main menu Escape asks whether to quit.

  frontline                         start the game
  frontline --window 1280x720       start in a window of that size
  frontline --lang fr               play this run in French (the menu sets it for good)
  frontline --mission 3 --side de   go straight into mission 3 as the Wehrmacht

Saves and the log are kept in $XDG_DATA_HOME/frontline44/ (~/.local/share/frontline44/ when
XDG_DATA_HOME is not set).)";

constexpr std::string_view kFooter =
    "The testing flags run the same game with no window (--headless), from input scripts, or\n"
    "for screenshots; see the manual page frontline(6).";

// Names are matched with their dashes. A flag missing from this list falls under "Testing and
// tools", so a new one meant for players must be added here and the array size raised.
constexpr std::array<std::string_view, 6> kPlayerFlags = {"--window", "--lang",    "--mission",
                                                          "--side",   "--version", "--data"};

}  // namespace

void ArrangeHelpForPlayers(CLI::App& cli) {
  cli.description(std::string(kDescription));
  cli.footer(std::string(kFooter));
  for (CLI::Option* option : cli.get_options()) {
    const bool for_players = std::find(kPlayerFlags.begin(), kPlayerFlags.end(),
                                       option->get_name()) != kPlayerFlags.end();
    // The help option is recognised by pointer, so it joins the players' group without being
    // listed.
    option->group(for_players || option == cli.get_help_ptr() ? "Playing" : "Testing and tools");
  }
}

}  // namespace fl
