#pragma once
// What a particle effect emits and how its particles live, as read from an effect file.

#include "platform/particles/color_gradient.h"
#include "platform/particles/size_curve.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 0;
};

enum class ParticleSpace { kWorld, kLocal };

// How a particle is drawn: a soft round billboard, a streak along its flight (tracers), or
// lying flat on the ground as a ring (shockwaves) or a sunken pit (craters).
enum class ParticleShape { kRound, kStreak, kGroundRing, kGroundCrater };

struct ParticleEffect {
  float duration = 1.0f;  // seconds of one emission cycle  [Limit: > 0]
  bool looping = false;
  std::vector<ParticleBurst> bursts;
  float rate = 0.0f;                      // particles per second over the cycle
  FloatRange lifetime{1.0f, 1.0f};        // seconds  [Limit: > 0]
  FloatRange speed{1.0f, 1.0f};           // metres per second
  float spread = 0.0f;                    // half-angle of the cone, degrees  [0, 180]
  glm::vec3 direction{0.0f, 1.0f, 0.0f};  // cone axis in the emitter's frame (unit length)
  float startRadius = 0.0f;               // particles start within this ball, metres
  FloatRange size{0.1f, 0.1f};            // metres
  SizeCurve sizeOverLife;                 // multiplies the start size
  ColorGradient colorOverLife;
  glm::vec3 gravity{0.0f};  // metres per second squared, world frame
  float drag = 0.0f;        // share of speed lost per second  [Limit: >= 0]
  ParticleSpace space = ParticleSpace::kWorld;
  ParticleShape shape = ParticleShape::kRound;
  float stretch = 0.0f;    // streaks: seconds of flight the streak spans behind the particle
  int maxParticles = 100;  // at full density
};

}  // namespace fl
