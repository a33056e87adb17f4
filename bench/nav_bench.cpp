// Navigation on a mission-sized strip (30 m x 120 m, z along the field): mesh build, the crowd's
// frame with 500 walking agents and 20 obstacles, and the frames that carve a new obstacle.

#include "platform/nav/nav_layer_store.h"
#include "platform/nav/nav_world.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fl {
namespace {

constexpr float kWidth = 30.0f;
constexpr float kLength = 120.0f;
constexpr float kFrame = 1.0f / 60.0f;

void AddGround(WalkableGeometry& g, float x0, float z0, float x1, float z1, float y0, float y1) {
  g.AddQuad({x0, y0, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z0});
}

// Flat ground with two raised mounds reached by ramps.
WalkableGeometry Battlefield() {
  WalkableGeometry g;
  AddGround(g, 0, 0, kWidth, kLength, 0, 0);
  for (const float z : {35.0f, 80.0f}) {
    AddGround(g, 5, z, 12, z + 4, 0.05f, 1.0f);
    AddGround(g, 5, z + 4, 12, z + 10, 1.0f, 1.0f);
    AddGround(g, 5, z + 10, 12, z + 14, 1.0f, 0.05f);
  }
  return g;
}

void AddObstacles(NavWorld& world) {
  for (int i = 0; i < 20; ++i) {
    const float x = 4.0f + static_cast<float>(i % 4) * 7.0f;
    const float z = 10.0f + static_cast<float>(i / 4) * 22.0f + static_cast<float>(i % 2) * 5.0f;
    if (i % 2 == 0) {
      world.AddObstacle(NavCylinder{{x, -0.5f, z}, 1.2f, 3.0f});
    } else {
      world.AddObstacle(NavBox{{x, 0.5f, z}, {1.5f, 1.5f, 0.8f}, 20.0f * static_cast<float>(i)});
    }
  }
}

// Agents start at both ends and walk to the other; arrivals turn back, so the crowd keeps moving.
struct WalkingCrowd {
  explicit WalkingCrowd(int agents) {
    world.Build(Battlefield(), NavConfig{});
    AddObstacles(world);
    for (int i = 0; i < agents; ++i) {
      const bool north = i % 2 == 0;
      const float x = 1.0f + static_cast<float>(i / 2 % 28);
      const float z =
          north ? 2.0f + static_cast<float>(i / 56) : kLength - 2.0f - static_cast<float>(i / 56);
      const NavAgentId id = world.AddAgent({x, 0, z}, {}).value;
      world.SetDestination(id, {x, 0, kLength - z});
      ids.push_back(id);
    }
    while (!world.ObstaclesUpToDate()) world.Update(kFrame);
    for (int f = 0; f < 120; ++f) Frame();
  }

  void Frame() {
    world.Update(kFrame);
    for (const NavAgentId id : ids) {
      if (!world.Reached(id)) continue;
      const glm::vec3 at = world.Position(id);
      world.SetDestination(id, {at.x, 0, kLength - at.z});
    }
  }

  NavWorld world;
  std::vector<NavAgentId> ids;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_NavBuildStrip(benchmark::State& state) {
  const WalkableGeometry geometry = Battlefield();
  for (auto _ : state) {
    NavWorld world;
    benchmark::DoNotOptimize(world.Build(geometry, NavConfig{}));
  }
}
BENCHMARK(BM_NavBuildStrip)->Unit(benchmark::kMillisecond);

// The same build from a stored ground; each iteration also builds afresh beside it, and
// ratio_to_fresh is the stored build's time over that one's.
void BM_NavBuildStripStored(benchmark::State& state) {
  const WalkableGeometry geometry = Battlefield();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fl-nav-bench-" + std::to_string(::getpid()));
  NavLayerStore::save_folder = folder;
  NavWorld().Build(geometry, NavConfig{});
  NavLayerStore::save_folder.clear();
  double stored = 0.0, fresh = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      NavWorld world;
      benchmark::DoNotOptimize(world.Build(geometry, NavConfig{}));
    }
    const auto between = std::chrono::steady_clock::now();
    NavLayerStore::search_folders = {folder};
    {
      NavWorld world;
      benchmark::DoNotOptimize(world.Build(geometry, NavConfig{}));
    }
    NavLayerStore::search_folders.clear();
    const auto end = std::chrono::steady_clock::now();
    fresh += Seconds(between - start);
    stored += Seconds(end - between);
    state.SetIterationTime(Seconds(end - between));
  }
  state.counters["ratio_to_fresh"] = stored / fresh;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NavBuildStripStored)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NavCrowdFrame(benchmark::State& state) {
  WalkingCrowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.Frame();
  state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NavCrowdFrame)->Arg(500)->Unit(benchmark::kMillisecond);

// Iteration time = the worst frame while one obstacle is carved in (or taken out again);
// plain_ms is a frame without obstacle changes measured alongside, ratio = worst / plain.
void BM_NavObstacleApplyFrame(benchmark::State& state) {
  WalkingCrowd crowd(static_cast<int>(state.range(0)));
  NavObstacleId extra = NavObstacleId::kNone;
  int placed = 0;
  double plain = 0.0, worst = 0.0, frames = 0.0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    crowd.Frame();
    plain += Seconds(std::chrono::steady_clock::now() - t0);

    if (extra == NavObstacleId::kNone) {
      const float z = 15.0f + static_cast<float>(placed++ % 9) * 11.0f;
      extra = crowd.world.AddObstacle(NavCylinder{{15.0f, -0.5f, z}, 1.5f, 3.0f}).value;
    } else {
      crowd.world.RemoveObstacle(extra);
      extra = NavObstacleId::kNone;
    }
    double slowest = 0.0;
    do {
      t0 = std::chrono::steady_clock::now();
      crowd.Frame();
      slowest = std::max(slowest, Seconds(std::chrono::steady_clock::now() - t0));
      ++frames;
    } while (!crowd.world.ObstaclesUpToDate());
    worst = std::max(worst, slowest);
    state.SetIterationTime(slowest);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain / n * 1e3;
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["ratio"] = (worst / (plain / n));
  state.counters["frames_to_apply"] = frames / n;
}
BENCHMARK(BM_NavObstacleApplyFrame)
    ->Arg(0)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fl
