/*
 * Joins the build's FL_VERSION and FL_COMMIT macros into one text, without the commit part when
 * that is empty.
 */
#include "platform/app/version.h"

namespace fl {

std::string VersionText() {
  const std::string commit = FL_COMMIT;
  return commit.empty() ? FL_VERSION : std::string(FL_VERSION) + " (commit " + commit + ")";
}

}  // namespace fl
