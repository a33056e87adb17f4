#pragma once
// The JSON report a run writes at exit (--report). Always has scene, frames, sim_seconds,
// wall_seconds and exit_reason; the game adds its own figures through a contributor.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace fl {

using ReportContributor = std::function<void(nlohmann::json&)>;

// "-" writes to standard output; false when the file cannot be written.
bool WriteReport(const std::string& destination, const nlohmann::json& report);

}  // namespace fl
