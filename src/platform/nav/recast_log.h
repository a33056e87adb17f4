#pragma once
// Routes the voxelizer's warnings and errors to our log, so a failed build names its reason.

#include <Recast.h>

namespace fl {

class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) {}

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override;
};

}  // namespace fl
