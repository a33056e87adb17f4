/*
 * Steps particle emitters through fixed frame times and checks how many particles live, where they
 * are and how they look. LongLived removes death and the cap from the picture so that counts show
 * emission alone, and Counts does the stepping for most tests. An emitter is made from an effect
 * and a seed, does nothing until Play, and then advances only through Update, which also gives it
 * its position and turn. Several tests edit the effect between emitters, so each part depends on
 * the settings left by the one before.
 */
#include "platform/particles/particle_emitter.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace fl {
namespace {

// glm's quaternion constructor takes w first, so this is the identity.
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// A life of 100 s outlasts the short runs below, so the particle count equals the number emitted
// so far.
ParticleEffect LongLived() {
  ParticleEffect e;
  e.lifetime = {100.0f, 100.0f};
  e.maxParticles = 1000;
  return e;
}

// Counts after each of `steps` updates of `dt`.
std::vector<std::size_t> Counts(ParticleEmitter& emitter, float dt, int steps) {
  std::vector<std::size_t> counts;
  for (int i = 0; i < steps; ++i) {
    emitter.Update(dt, glm::vec3(0.0f), kNoTurn);
    counts.push_back(emitter.ParticleCount());
  }
  return counts;
}

TEST(ParticleEmitter, BurstsAndRatesEmitOnSchedule) {
  struct Case {
    const char* name;
    ParticleEffect effect;
    std::vector<std::size_t> counts;  // after each 0.125 s step
  };
  ParticleEffect bursts = LongLived();
  // The second burst, at 0.3 s, falls in the third step, which covers 0.25 to 0.375 s, so the
  // counts go 10, 10, 15.
  bursts.bursts = {{0.0f, 10}, {0.3f, 5}};
  ParticleEffect rate = LongLived();
  // Running totals of 2.5, 5, 7.5 and 10 show as 2, 5, 7 and 10, because the half left over is
  // carried to the next step. Four steps make up the 0.5 s duration, and the count then stays at
  // 10.
  rate.rate = 20.0f;  // 2.5 per step
  rate.duration = 0.5f;
  ParticleEffect looping = LongLived();
  // A cycle is two steps long. Reaching 0.25 s exactly does not yet fire the next burst; it comes
  // with the third step, hence 3, 3, 6, 6.
  looping.duration = 0.25f;
  looping.looping = true;
  looping.bursts = {{0.0f, 3}};
  const std::vector<Case> cases = {
      {"bursts fire once at their times", bursts, {10, 10, 15, 15, 15, 15}},
      {"rate carries fractions and ends with the cycle", rate, {2, 5, 7, 10, 10, 10}},
      {"looping bursts repeat every cycle", looping, {3, 3, 6, 6, 9, 9}},
  };
  for (const Case& c : cases) {
    ParticleEmitter emitter(c.effect, 1);
    emitter.Play();
    EXPECT_EQ(Counts(emitter, 0.125f, 6), c.counts) << c.name;
  }
}

TEST(ParticleEmitter, NothingHappensBeforePlay) {
  ParticleEffect e = LongLived();
  e.bursts = {{0.0f, 4}};
  ParticleEmitter emitter(e, 1);
  EXPECT_FALSE(emitter.IsAlive());
  emitter.Update(0.1f, glm::vec3(0.0f), kNoTurn);
  EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST(ParticleEmitter, StopLetsLiveParticlesDieOutAndClearEmptiesAtOnce) {
  ParticleEffect e;
  e.looping = true;
  e.rate = 40.0f;
  e.lifetime = {0.5f, 0.5f};
  ParticleEmitter emitter(e, 3);
  emitter.Play();
  // At 40 a second and a life of 0.5 s, one second is enough to settle at about 20 live particles,
  // with deaths and births in balance.
  Counts(emitter, 0.1f, 10);
  const std::size_t live = emitter.ParticleCount();
  ASSERT_GT(live, 10u);
  emitter.Stop();
  EXPECT_FALSE(emitter.IsEmitting());
  EXPECT_TRUE(emitter.IsAlive());
  emitter.Update(0.1f, glm::vec3(0.0f), kNoTurn);
  EXPECT_LT(emitter.ParticleCount(), live);
  // With the step above this makes 0.6 s since Stop, longer than any particle's life of 0.5 s.
  Counts(emitter, 0.1f, 5);
  EXPECT_EQ(emitter.ParticleCount(), 0u);
  EXPECT_FALSE(emitter.IsAlive());

  emitter.Play();
  Counts(emitter, 0.1f, 3);
  ASSERT_GT(emitter.ParticleCount(), 0u);
  // Clear removes the particles but, unlike Stop, leaves the emitter emitting.
  emitter.Clear();
  EXPECT_EQ(emitter.ParticleCount(), 0u);
  EXPECT_TRUE(emitter.IsEmitting());
}

TEST(ParticleEmitter, DensityScalesBurstsRatesAndTheCap) {
  ParticleEffect e = LongLived();
  e.bursts = {{0.0f, 100}};
  e.rate = 40.0f;
  e.maxParticles = 400;
  const struct {
    float density;
    // Full density gives the burst of 100 plus 40 a second for half a second, 120 in all; half
    // density gives 50 + 10. A density of 2 gives no more than 1 does.
    std::size_t afterHalfSecond;
  } cases[] = {{1.0f, 120}, {0.5f, 60}, {0.0f, 0}, {2.0f, 120}};
  for (const auto& c : cases) {
    ParticleEmitter emitter(e, 5);
    emitter.SetDensity(c.density);
    emitter.Play();
    Counts(emitter, 0.125f, 4);
    EXPECT_EQ(emitter.ParticleCount(), c.afterHalfSecond) << c.density;
  }
  e.maxParticles = 30;
  ParticleEmitter capped(e, 5);
  // Half density still asks for 60 particles, so the count of 15 shows that the cap of 30 is
  // halved too.
  capped.SetDensity(0.5f);
  capped.Play();
  Counts(capped, 0.125f, 4);
  EXPECT_EQ(capped.ParticleCount(), 15u);
  EXPECT_LT(ParticleDensityForQuality(0), ParticleDensityForQuality(1));
  EXPECT_EQ(ParticleDensityForQuality(2), 1.0f);
}

TEST(ParticleEmitter, SameSeedReplaysExactlyAndOtherSeedsDiffer) {
  ParticleEffect e = LongLived();
  e.bursts = {{0.0f, 20}};
  // The spread and the speed range give the seed something to vary; without them all seeds could
  // yield the same positions.
  e.spread = 60.0f;
  e.speed = {1.0f, 3.0f};
  auto positions = [&](std::uint64_t seed) {
    ParticleEmitter emitter(e, seed);
    emitter.Play();
    Counts(emitter, 0.1f, 3);
    std::vector<glm::vec3> out;
    for (const LiveParticle& p : emitter.particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(positions(11), positions(11));
  EXPECT_NE(positions(11), positions(12));
}

TEST(ParticleEmitter, MotionFollowsSpeedGravityAndTheEmitterFrame) {
  ParticleEffect e = LongLived();
  e.bursts = {{0.0f, 1}};
  e.speed = {2.0f, 2.0f};
  e.direction = {0.0f, 0.0f, 1.0f};
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const glm::vec3 start(5.0f, 0.0f, 0.0f);

  ParticleEmitter straight(e, 1);
  straight.Play();
  for (int i = 0; i < 4; ++i) straight.Update(0.125f, start, turned);
  // Forward turned a quarter about y is +x: 2 m/s for half a second.
  EXPECT_NEAR(glm::distance(straight.particles()[0].position, start + glm::vec3(1, 0, 0)), 0.0f,
              1e-4f);

  e.gravity = {0.0f, -10.0f, 0.0f};
  e.speed = {0.0f, 0.0f};
  ParticleEmitter falling(e, 1);
  falling.Play();
  // Adding up gravity in steps can miss the exact fall by about g * t * dt / 2, here 0.05, which
  // the tolerance of 0.1 covers.
  for (int i = 0; i < 100; ++i) falling.Update(0.01f, glm::vec3(0.0f), kNoTurn);
  EXPECT_NEAR(falling.particles()[0].position.y, -5.0f, 0.1f);  // g t^2 / 2 at t = 1

  // The speed is still zero from the falling case, so only the emitter's own movement can shift
  // the particle.
  e.gravity = glm::vec3(0.0f);
  for (ParticleSpace space : {ParticleSpace::kWorld, ParticleSpace::kLocal}) {
    e.space = space;
    ParticleEmitter emitter(e, 1);
    emitter.Play();
    emitter.Update(0.1f, glm::vec3(0.0f), kNoTurn);
    // The particle was born at the origin in the first update. Moving the emitter to z = 10
    // carries it along in local space and leaves it behind in world space.
    emitter.Update(0.1f, glm::vec3(0.0f, 0.0f, 10.0f), kNoTurn);
    const float z = emitter.particles()[0].position.z;
    EXPECT_NEAR(z, space == ParticleSpace::kLocal ? 10.0f : 0.0f, 1e-4f);
  }
}

// Drawing leaves out an effect whose reach is out of sight, so no particle may pass it.
TEST(ParticleEmitter, ReachHoldsEveryParticleWithItsQuadAndStreak) {
  for (ParticleShape shape : {ParticleShape::kRound, ParticleShape::kStreak}) {
    for (ParticleSpace space : {ParticleSpace::kWorld, ParticleSpace::kLocal}) {
      ParticleEffect e = LongLived();
      e.shape = shape;
      e.space = space;
      e.stretch = 0.05f;
      e.rate = 200.0f;
      e.looping = true;
      e.spread = 180.0f;
      e.speed = {1.0f, 20.0f};
      e.size = {0.1f, 2.0f};
      ParticleEmitter emitter(e, 7);
      EXPECT_EQ(emitter.Reach().radius, 0.0f);
      emitter.Play();
      for (int i = 0; i < 30; ++i) {
        // The emitter moves and turns at every step, so world-space particles trail far behind it
        // while local ones swing round with it.
        const glm::quat turn = glm::angleAxis(0.3f * float(i), glm::vec3(0, 1, 0));
        emitter.Update(0.02f, glm::vec3(float(i), 0.0f, 0.0f), turn);
      }
      ASSERT_GT(emitter.ParticleCount(), 50u);
      const ParticleReach reach = emitter.Reach();
      for (const LiveParticle& p : emitter.particles()) {
        const float trail =
            shape == ParticleShape::kStreak ? glm::length(p.velocity) * e.stretch : 0.0f;
        // Distance, size and trail are added as if they all pointed straight outwards, the worst
        // case. The factor of 1.0001 allows for float rounding.
        EXPECT_LE(glm::distance(p.position, reach.centre) + p.size + trail, reach.radius * 1.0001f);
      }
    }
  }
}

TEST(ParticleEmitter, SizeAndColourFollowTheirCurvesOverLife) {
  ParticleEffect e;
  e.bursts = {{0.0f, 1}};
  e.lifetime = {1.0f, 1.0f};
  e.size = {2.0f, 2.0f};
  e.sizeOverLife = SizeCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
  e.colorOverLife = ColorGradient({{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}});
  ParticleEmitter emitter(e, 1);
  emitter.Play();
  // Half of the one-second life has passed, so the size is 2 * 0.5 = 1, and red and alpha are
  // halfway from 1 to 0.
  for (int i = 0; i < 4; ++i) emitter.Update(0.125f, glm::vec3(0.0f), kNoTurn);
  const LiveParticle& p = emitter.particles()[0];
  EXPECT_NEAR(p.size, 1.0f, 1e-4f);
  EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST(ParticleEmitter, BadFrameTimesAdvanceNothing) {
  ParticleEffect e = LongLived();
  e.rate = 10.0f;
  ParticleEmitter emitter(e, 1);
  emitter.Play();
  // A NaN added to a running time would stay there for good, and an infinite step has no end to
  // emit up to.
  for (float dt : {-1.0f, 0.0f, std::nanf(""), INFINITY}) {
    emitter.Update(dt, glm::vec3(0.0f), kNoTurn);
    EXPECT_EQ(emitter.ParticleCount(), 0u) << dt;
  }
  // A huge frame on a looping effect stays bounded by the cap.
  e.looping = true;
  // One update of 1e6 s then spans 1e9 cycles and, at 10 a second, asks for 1e7 particles; it must
  // still finish and respect the cap.
  e.duration = 0.001f;
  e.maxParticles = 50;
  ParticleEmitter looping(e, 1);
  looping.Play();
  looping.Update(1.0e6f, glm::vec3(0.0f), kNoTurn);
  EXPECT_LE(looping.ParticleCount(), 50u);
}

}  // namespace
}  // namespace fl
