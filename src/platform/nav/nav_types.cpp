/*
 * Gives each NavStatus a short English phrase; the views point at string literals, so they stay
 * readable for the whole run.
 */
#include "platform/nav/nav_types.h"

namespace fl {

std::string_view ToString(NavStatus status) {
  switch (status) {
    case NavStatus::kOk:
      return "ok";
    case NavStatus::kNotBuilt:
      return "navigation mesh not built";
    case NavStatus::kInvalidArgument:
      return "invalid argument";
    case NavStatus::kBuildFailed:
      return "navigation mesh build failed";
    case NavStatus::kNoMeshNearby:
      return "no walkable ground nearby";
    case NavStatus::kUnknownId:
      return "unknown id";
    case NavStatus::kFull:
      return "limit reached";
    case NavStatus::kTooLarge:
      return "obstacle spans too many tiles";
  }
  // Only a number cast to NavStatus without a matching enumerator gets here.
  return "unknown status";
}

}  // namespace fl
