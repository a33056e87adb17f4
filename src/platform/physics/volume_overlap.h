#pragma once
// Internal to the physics layer: the exact test whether two placed volumes overlap. Trigger
// reports use it rather than Bullet's contact generation: they only need a yes or no.

#include "platform/physics/world_volume.h"

namespace fl {

// True when the volumes share interior points; merely touching does not count.
bool VolumesOverlap(const WorldVolume& a, const WorldVolume& b);

}  // namespace fl
