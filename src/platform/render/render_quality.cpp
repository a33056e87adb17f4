/*
 * Maps a graphics level to its fixed settings; the clamp comes first, so -3 gives the level 0 set
 * and 7 the level 2 set.
 */
#include "platform/render/render_quality.h"

#include <algorithm>

namespace fl {

RenderQuality QualityForLevel(int level) {
  switch (std::clamp(level, 0, 2)) {
    case 0:
      return {.level = 0, .shadowMaps = false, .msaaSamples = 0, .particleDensity = 0.4f};
    case 1:
      return {.level = 1, .shadowMaps = false, .msaaSamples = 2, .particleDensity = 0.7f};
    default:
      return {.level = 2, .shadowMaps = true, .msaaSamples = 4, .particleDensity = 1.0f};
  }
}

}  // namespace fl
