// Particle update cost per live particle: 100 effects of about 50 particles each, against one
// effect of the same size (the per-particle cost should not grow with the number of effects)
// and against a bare loop that only moves the same number of points (the floor).

#include "platform/particles/particle_emitter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

fl::ParticleEffect SteadyFifty() {
  fl::ParticleEffect e;
  e.looping = true;
  e.rate = 50.0f;
  e.lifetime = {1.0f, 1.0f};
  e.speed = {0.5f, 1.5f};
  e.spread = 30.0f;
  e.size = {0.2f, 0.4f};
  e.sizeOverLife = fl::SizeCurve({{0.0f, 0.5f}, {1.0f, 2.0f}});
  e.colorOverLife =
      fl::ColorGradient({{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {1.0f, {0, 0, 0, 0}}});
  e.gravity = {0.0f, 1.0f, 0.0f};
  e.maxParticles = 60;
  return e;
}

constexpr float kFrame = 1.0f / 60.0f;
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

void BM_ParticleEffects(benchmark::State& state) {
  std::vector<fl::ParticleEmitter> emitters;
  for (int i = 0; i < state.range(0); ++i) {
    emitters.emplace_back(SteadyFifty(), static_cast<std::uint64_t>(i + 1));
    emitters.back().Play();
  }
  for (int frame = 0; frame < 120; ++frame) {  // reach the steady state first
    for (auto& e : emitters) e.Update(kFrame, glm::vec3(0.0f), kNoTurn);
  }
  std::size_t particles = 0;
  for (auto _ : state) {
    particles = 0;
    for (auto& e : emitters) {
      e.Update(kFrame, glm::vec3(0.0f), kNoTurn);
      particles += e.ParticleCount();
    }
    benchmark::ClobberMemory();
  }
  state.counters["particles"] = static_cast<double>(particles);
  state.counters["per_particle"] =
      benchmark::Counter(static_cast<double>(particles) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleEffects)->Arg(1)->Arg(100);

void BM_ParticleFloor(benchmark::State& state) {
  struct Point {
    glm::vec3 position, velocity;
  };
  std::vector<Point> points(static_cast<std::size_t>(state.range(0)),
                            {glm::vec3(0.0f), glm::vec3(0.1f, 1.0f, 0.2f)});
  for (auto _ : state) {
    for (Point& p : points) {
      p.velocity += glm::vec3(0.0f, 1.0f, 0.0f) * kFrame;
      p.position += p.velocity * kFrame;
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_particle"] = benchmark::Counter(
      static_cast<double>(points.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleFloor)->Arg(5000);

}  // namespace
