#pragma once
// Hands the advertising client's due reports to their listeners once per frame, in the
// world's advance phase, so every report arrives on the frame thread.

#include "platform/core/world.h"

namespace fl {

class AdReportPump : public WorldService {
 public:
  explicit AdReportPump(World& world) : world_(world) {}
  void Advance(float scaled_delta) override;

 private:
  World& world_;
};

}  // namespace fl
