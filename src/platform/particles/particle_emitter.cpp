/*
 * Simulates one effect's particles on the CPU, from birth to removal. Each Update ages the live
 * particles first, then emits for the part of the cycle the frame covers, and last derives
 * position, size, colour and the enclosing ball for drawing. EmitSpan decides how many particles
 * are born and when; Spawn draws their random values and uses Age to bring them to the end of the
 * frame. Newborns therefore arrive already aged, which is why emission must follow the ageing
 * pass.
 */
#include "platform/particles/particle_emitter.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fl {
namespace {

// A unit vector within `spread` degrees of `axis`, evenly over the cone's cap.
glm::vec3 ConeDirection(SeededStream& random, glm::vec3 axis, float spread) {
  // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the sphere's
  // surface. A spread of 180 gives cosMax = -1, the whole sphere.
  const float cosMax = std::cos(glm::radians(spread));
  const float cosTheta = random.Range(cosMax, 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random.Range(0.0f, glm::two_pi<float>());
  // The helper must not be parallel to the axis, or the cross product would be zero and
  // normalizing it would give NaN.
  const glm::vec3 helper =
      std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  return cosTheta * axis + sinTheta * (std::cos(phi) * u + std::sin(phi) * v);
}

glm::vec3 InBall(SeededStream& random, float radius) {
  if (radius <= 0.0f) return glm::vec3(0.0f);
  const glm::vec3 direction = ConeDirection(random, glm::vec3(0.0f, 1.0f, 0.0f), 180.0f);
  // The cube root keeps the ball evenly filled: half the radius holds an eighth of the volume, so
  // a draw of 0.125 lands at 0.5 of the radius.
  return direction * radius * std::cbrt(random.Range(0.0f, 1.0f));
}

// A positive count never scales away entirely while density is above zero: 1 at 0.35 rounds to 0
// but yields 1.
int Scaled(int count, float density) {
  if (count <= 0 || density <= 0.0f) return 0;
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * density)));
}

}  // namespace

float ParticleDensityForQuality(int qualityLevel) {
  if (qualityLevel <= 0) return 0.35f;
  if (qualityLevel == 1) return 0.65f;
  return 1.0f;
}

ParticleEmitter::ParticleEmitter(ParticleEffect effect, std::uint64_t seed)
    : effect_(std::move(effect)), random_(seed) {
  // Density never exceeds 1, so room for the full cap means the list does not reallocate later.
  particles_.reserve(static_cast<std::size_t>(std::max(effect_.maxParticles, 0)));
}

// A lower density limits new particles only; those already alive stay. A non-finite value means
// full density.
void ParticleEmitter::SetDensity(float density) {
  density_ = std::isfinite(density) ? std::clamp(density, 0.0f, 1.0f) : 1.0f;
}

void ParticleEmitter::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleEmitter::Stop() {
  emitting_ = false;
}

void ParticleEmitter::Clear() {
  particles_.clear();
}

std::size_t ParticleEmitter::Cap() const {
  return static_cast<std::size_t>(Scaled(effect_.maxParticles, density_));
}

void ParticleEmitter::Age(LiveParticle& p, float dt) const {
  const glm::vec3 gravity =
      effect_.space == ParticleSpace::kWorld ? effect_.gravity : localGravity_;
  p.velocity += gravity * dt;
  // Exponential decay never reverses the motion and does not depend on how time is split: a drag
  // of 1 leaves about 37% of the speed after one second.
  if (effect_.drag > 0.0f) p.velocity *= std::exp(-effect_.drag * dt);
  p.offset += p.velocity * dt;
  p.age += dt;
}

void ParticleEmitter::Update(float dt, glm::vec3 position, glm::quat rotation) {
  // A negative, zero or non-finite step counts as zero: nothing ages or spawns, yet the pose and
  // draw values are still refreshed.
  if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
  emitterPosition_ = position;
  emitterRotation_ = glm::normalize(rotation);
  localGravity_ = glm::inverse(emitterRotation_) * effect_.gravity;

  for (std::size_t i = 0; i < particles_.size();) {
    LiveParticle& p = particles_[i];
    Age(p, dt);
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, so i stays put to age that one next. The order of
      // particles is not kept.
      p = particles_.back();
      particles_.pop_back();
    } else {
      ++i;
    }
  }

  if (emitting_ && dt > 0.0f) {
    const float duration = effect_.duration;
    float from = cycleTime_;
    float remaining = dt;
    // A frame longer than a whole cycle only needs the last one: older particles would be
    // capped away or dead.
    if (effect_.looping && remaining > duration) {
      // With a duration of 2, a cycle time of 0.5 and a frame of 5, this starts at fmod(3.5, 2) =
      // 1.5 and emits [1.5, 2), then [0, 1.5).
      from = std::fmod(from + remaining - duration, duration);
      remaining = duration;
    }
    while (remaining > 0.0f && emitting_) {
      const float to = std::min(from + remaining, duration);
      const float spent = to - from;
      EmitSpan(from, to, remaining);
      remaining -= spent;
      if (to >= duration) {
        if (effect_.looping) {
          from = 0.0f;
        } else {
          emitting_ = false;
        }
      } else {
        from = to;
      }
      if (spent <= 0.0f) break;  // guards against rounding that would never finish
    }
    cycleTime_ = from;
  }

  const bool streaks = effect_.shape == ParticleShape::kStreak;
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  float extent = 0.0f;  // the most any particle's quad (and trail) reaches from its centre
  for (LiveParticle& p : particles_) {
    // Particles that reached their lifetime are gone by now and Spawn adds none that have, so this
    // is below 1 and never divides by zero.
    const float life = p.age / p.lifetime;
    p.position = effect_.space == ParticleSpace::kWorld
                     ? p.offset
                     : emitterPosition_ + emitterRotation_ * p.offset;
    p.size = p.startSize * effect_.sizeOverLife.At(life);
    p.color = effect_.colorOverLife.At(life);
    low = glm::min(low, p.position);
    high = glm::max(high, p.position);
    const float trail = streaks ? glm::length(p.velocity) * effect_.stretch : 0.0f;
    extent = std::max(extent, std::abs(p.size) + trail);
  }
  reach_ = particles_.empty()
               ? ParticleReach{emitterPosition_, 0.0f}
               : ParticleReach{(low + high) * 0.5f, glm::length(high - low) * 0.5f + extent};
}

void ParticleEmitter::EmitSpan(float from, float to, float untilFrameEnd) {
  // Ages are measured from the end of the frame: a particle born at `from` in a span that
  // ends the frame `untilFrameEnd` seconds later has lived that long already.
  const float frameEnd = from + untilFrameEnd;
  for (const ParticleBurst& burst : effect_.bursts) {
    // The half-open range fires a burst on a span boundary once. As `to` stops at the duration, a
    // burst timed exactly there does not fire.
    if (burst.time >= from && burst.time < to) {
      Spawn(Scaled(burst.count, density_), burst.time, frameEnd);
    }
  }
  if (effect_.rate > 0.0f) {
    const float span = to - from;
    // Fractions carry over between frames: at 30 per second and spans of 0.016 the sum goes 0.48,
    // 0.96, 1.44, so the third span emits one and keeps 0.44.
    rateCarry_ += effect_.rate * density_ * span;
    const int count = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
      // Spaces the births evenly back from the end of the span, so a long frame does not release
      // them as one clump.
      const float bornAt = to - span * static_cast<float>(k) / static_cast<float>(count);
      Spawn(1, bornAt, frameEnd);
    }
  }
}

void ParticleEmitter::Spawn(int count, float bornAt, float frameEnd) {
  const float lived = std::max(0.0f, frameEnd - bornAt);
  const bool world = effect_.space == ParticleSpace::kWorld;
  for (int i = 0; i < count && particles_.size() < Cap(); ++i) {
    LiveParticle p;
    p.lifetime = random_.Range(effect_.lifetime.min, effect_.lifetime.max);
    const glm::vec3 direction = ConeDirection(random_, effect_.direction, effect_.spread);
    const float speed = random_.Range(effect_.speed.min, effect_.speed.max);
    const glm::vec3 start = InBall(random_, effect_.startRadius);
    p.startSize = random_.Range(effect_.size.min, effect_.size.max);
    // Checked after all the draws, so a particle that would already be dead uses up as many random
    // numbers as one that lives.
    if (lived >= p.lifetime) continue;
    p.velocity = world ? emitterRotation_ * (direction * speed) : direction * speed;
    // World particles are fixed at the emitter's pose at the end of the frame and no longer follow
    // it; local ones keep emitter coordinates, which Update transforms anew.
    p.offset = world ? emitterPosition_ + emitterRotation_ * start : start;
    Age(p, lived);
    particles_.push_back(p);
  }
}

}  // namespace fl
