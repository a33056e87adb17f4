#pragma once
// The --help page, written for players first: how to start and play, then the flags for
// testing and tools under their own heading.

#include <CLI/CLI.hpp>

namespace fl {

// Call once every flag has been added: sorts the flags into the two headings.
void ArrangeHelpForPlayers(CLI::App& cli);

}  // namespace fl
