#pragma once
// The walkable ground of a world: every enabled NavSurface, under the settings of its
// NavSettings (the defaults without one). The navigation service builds its mesh from these,
// and the data validator refuses a scene or template whose ground no mesh could be built for.

#include "platform/data/load_error.h"
#include "platform/data/prepared_tree.h"
#include "platform/nav/nav_config.h"
#include "platform/nav/walkable_geometry.h"

namespace fl {

class World;

WalkableGeometry WalkableGroundOf(const World& world);
NavConfig NavConfigOf(const World& world);

// A validator rule: an error on the first NavSurface of `tree` when the ground is too large
// for the navigation mesh.
void CheckWalkableGround(const PreparedTree& tree, const World& built, LoadErrors& errors);

}  // namespace fl
