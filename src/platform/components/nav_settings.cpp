/*
 * Exposes the mesh-building limits as scene fields and copies them into the NavConfig that a build
 * takes.
 */
#include "platform/components/nav_settings.h"

#include "platform/core/type_table.h"

namespace fl {

// Each field is registered with its allowed range; the slope's ends at 89 degrees, just short of
// vertical.
void NavSettings::Register(TypeTable& table) {
  table.Type<NavSettings>("NavSettings")
      .Field("agentRadius", &NavSettings::agent_radius_, FieldLimits{0.01, 10.0})
      .Field("agentHeight", &NavSettings::agent_height_, FieldLimits{0.1, 50.0})
      .Field("maxClimb", &NavSettings::max_climb_, FieldLimits{0.0, 10.0})
      .Field("maxSlope", &NavSettings::max_slope_, FieldLimits{0.0, 89.0});
}

NavConfig NavSettings::Config() const {
  NavConfig config;
  config.agentRadius = agent_radius_;
  config.agentHeight = agent_height_;
  config.maxClimb = max_climb_;
  config.maxSlopeDegrees = max_slope_;
  return config;
}

}  // namespace fl
