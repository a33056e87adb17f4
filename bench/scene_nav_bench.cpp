// Navigation through scene objects: 500 agent components walking a 30 m x 120 m strip with 20
// obstacle components, one whole world frame per iteration (crowd update plus moving the
// objects). Compare with BM_NavCrowdFrame, the bare crowd on the same strip size.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/components/nav_agent.h"
#include "platform/components/nav_obstacle.h"
#include "platform/components/nav_service.h"
#include "platform/components/nav_surface.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr float kWidth = 30.0f;
constexpr float kLength = 120.0f;
constexpr float kFrame = 1.0f / 60.0f;

struct SceneCrowd {
  explicit SceneCrowd(int agents) {
    SceneObject* ground = world.CreateObject("Ground");
    ground->set_position({kWidth / 2, -0.5f, kLength / 2});
    ground->Add<NavSurface>()->set_size({kWidth, 1.0f, kLength});
    for (int i = 0; i < 20; ++i) {
      SceneObject* wreck = world.CreateObject("Wreck");
      wreck->set_position({4.0f + static_cast<float>(i % 4) * 7.0f, 1.0f,
                           10.0f + static_cast<float>(i / 4) * 22.0f});
      auto* obstacle = wreck->Add<NavObstacle>();
      if (i % 2 == 0) {
        obstacle->set_cylinder(1.2f, 2.0f);
      } else {
        obstacle->set_box({3.0f, 2.0f, 1.6f});
      }
    }
    for (int i = 0; i < agents; ++i) {
      const bool north = i % 2 == 0;
      const float x = 1.0f + static_cast<float>(i / 2 % 28);
      const float z =
          north ? 2.0f + static_cast<float>(i / 56) : kLength - 2.0f - static_cast<float>(i / 56);
      SceneObject* unit = world.CreateObject("Unit");
      unit->set_position({x, 0.0f, z});
      units.push_back(unit->Add<NavAgent>());
    }
    world.Service<NavService>().Build();
    for (NavAgent* a : units) {
      const Vec3 at = a->object().position();
      a->SetDestination({at.x, 0.0f, kLength - at.z});
    }
    for (int f = 0; f < 120; ++f) Frame();
  }

  // Arrivals turn back, so the crowd keeps moving.
  void Frame() {
    world.Frame(kFrame);
    for (NavAgent* a : units) {
      if (!a->Reached()) continue;
      const Vec3 at = a->object().position();
      a->SetDestination({at.x, 0.0f, kLength - at.z});
    }
  }

  World world;
  std::vector<NavAgent*> units;
};

void BM_SceneNavFrame(benchmark::State& state) {
  SceneCrowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.Frame();
  state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SceneNavFrame)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fl
