#pragma once
// Runs one particle effect on the CPU. Nothing here draws: a renderer reads particles() after
// Update and draws each as a soft round billboard of that size and colour.

#include "platform/core/seeded_stream.h"
#include "platform/particles/particle_effect.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace fl {

struct LiveParticle {
  glm::vec3 position{0.0f};  // world frame, as of the last Update
  float size = 0.0f;         // metres across
  glm::vec4 color{1.0f};
  // Simulation state; `offset` is in the world frame or, for local effects, the emitter's.
  glm::vec3 offset{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 0.0f;
};

// A ball that holds every live particle as drawn: its quad, and a streak's trail.
struct ParticleReach {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

// Share of particles kept at a graphics quality level (0 low, 1 medium, 2 high).
float ParticleDensityForQuality(int qualityLevel);

class ParticleEmitter {
 public:
  ParticleEmitter(ParticleEffect effect, std::uint64_t seed);

  // Scales every count of the effect (bursts, rate, the particle cap); clamped to [0, 1].
  void SetDensity(float density);
  float density() const { return density_; }

  // Starts a new emission cycle unless one is running; live particles stay.
  void Play();
  // Stops emitting; live particles live out their lives.
  void Stop();
  // Removes every live particle at once; emission goes on if it was playing.
  void Clear();

  // Advances by dt seconds with the emitter now at this position and rotation.
  void Update(float dt, glm::vec3 position, glm::quat rotation);

  std::span<const LiveParticle> particles() const { return particles_; }
  std::size_t ParticleCount() const { return particles_.size(); }
  bool IsEmitting() const { return emitting_; }
  // Emitting or still showing particles.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Where particles() lie, as of the last Update.
  ParticleReach Reach() const { return reach_; }

  const ParticleEffect& effect() const { return effect_; }

 private:
  // Emits what falls in [from, to) of the current cycle.
  void EmitSpan(float from, float to, float untilFrameEnd);
  void Spawn(int count, float bornAt, float frameEnd);
  void Age(LiveParticle& p, float dt) const;
  std::size_t Cap() const;

  ParticleEffect effect_;
  SeededStream random_;
  std::vector<LiveParticle> particles_;
  float density_ = 1.0f;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;
  glm::vec3 emitterPosition_{0.0f};
  glm::quat emitterRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localGravity_{0.0f};
  ParticleReach reach_;
};

}  // namespace fl
