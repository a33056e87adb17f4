#include "platform/ads/ad_report_pump.h"

#include "platform/ads/ad_client.h"

namespace fl {

// Advertisements run on real time: a paused or slowed game does not stretch them.
void AdReportPump::Advance(float /*scaled_delta*/) {
  Ads().DeliverReports(world_.clock().unscaled_delta);
}

}  // namespace fl
