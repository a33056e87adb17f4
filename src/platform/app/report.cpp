/*
 * Writes the report as indented JSON with a closing newline, to standard output or over a file's
 * old contents.
 */
#include "platform/app/report.h"

#include <cstdio>
#include <fstream>

#include "platform/core/log.h"

namespace fl {

bool WriteReport(const std::string& destination, const nlohmann::json& report) {
  const std::string text = report.dump(2) + "\n";
  if (destination == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
  }
  std::ofstream out(destination, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open also leaves the stream in a failed state, so this one test covers both the open
  // and the write.
  if (!out) {
    log::Error("cannot write the report to {}", destination);
    return false;
  }
  return true;
}

}  // namespace fl
