#pragma once
// What each graphics level turns on. Level 0 suits slow phones, 2 is the full look.

namespace fl {

struct RenderQuality {
  int level = 1;
  bool shadowMaps = false;       // blob shadows are drawn at every level
  int msaaSamples = 0;           // 0 = no multisampling
  float particleDensity = 1.0f;  // share of particles an effect should emit [Limit: 0 … 1]
};

// Levels outside 0 … 2 are clamped.
RenderQuality QualityForLevel(int level);

}  // namespace fl
