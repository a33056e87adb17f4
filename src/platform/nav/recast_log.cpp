/*
 * Forwards the voxelizer's errors and warnings to the log and drops its progress messages; the
 * text is cut by `length`, not by a terminator.
 */
#include "platform/nav/recast_log.h"

#include "platform/core/log.h"

#include <string_view>

namespace fl {

void RecastLog::doLog(const rcLogCategory category, const char* message, const int length) {
  const std::string_view text(message, static_cast<std::size_t>(length));
  if (category == RC_LOG_ERROR) {
    log::Error("navigation: {}", text);
  } else if (category == RC_LOG_WARNING) {
    log::Warning("navigation: {}", text);
  }
}

}  // namespace fl
