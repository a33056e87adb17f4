#pragma once
// Scene data for the walkable mesh: the size of the agents it is built for. One per scene;
// without one the mesh uses the defaults below.

#include "platform/core/behaviour.h"
#include "platform/nav/nav_config.h"

namespace fl {

class TypeTable;

class NavSettings : public Behaviour {
 public:
  static void Register(TypeTable& table);

  NavConfig Config() const;

 private:
  float agent_radius_ = 0.4f;  // metres
  float agent_height_ = 2.0f;  // metres
  float max_climb_ = 0.4f;     // metres
  float max_slope_ = 45.0f;    // degrees
};

}  // namespace fl
