// The battle at scale, built from the game's own unit templates and data.
// BM_BattleFrame: N allies and N enemies mixed on a long strip (2 m cells, ten across), all
// engaged at once, with navigation, collision, searches, shots, hit effects and sounds live;
// one 60 fps world frame per iteration, timed in this thread's CPU time. Units are made too
// tough to die so N stays N. Each iteration also runs one frame of a 100 vs 100 battle beside
// it; ratio_to_100 is the N frame's time over that one's, so a busy machine moves both alike.
// BM_ClosestEnemySearch / BM_ClosestPlainLoop: one unit's search over 1,000 registered enemies
// against a bare loop over a contiguous array of the same positions; compare the two.

#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "battle/register_battle.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/components/nav_service.h"
#include "platform/components/nav_surface.h"
#include "platform/components/register_components.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "state/initscript.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAcross = 10;
constexpr float kCell = 2.0f;

struct GameData {
  GameData() : store(std::filesystem::path(FL_SOURCE_DIR) / "data") {
    fl::TypeTable& table = fl::TypeTable::Get();
    fl::RegisterComponentsComponents(table);
    fl::RegisterScenePhysicsComponents(table);
    fl::RegisterSceneRenderComponents(table);
    RegisterBattleTypes(table);
    fl::AudioService::output = fl::AudioOutput::kSilent;
    fl::LoadErrors errors;
    store.LoadProject(errors);
    fl::RegisterSceneRenderAssets(store);
    fl::ResourceStore::SetCurrent(&store);
    gamecontrols::paused = false;
    initscript::playinglevel = 1;
    initscript::bloodOn = 1;
  }
  fl::ResourceStore store;
};

GameData& Data() {
  static GameData data;
  return data;
}

struct Battle {
  explicit Battle(int n) {
    Data();
    const float length = kCell * static_cast<float>(2 * n / kAcross + 1);
    fl::SceneObject* ground = world.CreateObject("Ground");
    ground->set_position({kCell * kAcross / 2, -0.5f, length / 2});
    ground->Add<fl::NavSurface>()->set_size({kCell * kAcross + 4.0f, 1.0f, length + 4.0f});
    controller = world.CreateObject("GameController")->Add<GameController>();
    world.CreateObject("allytarget")->set_position({kCell * kAcross / 2, 0, length});
    world.CreateObject("enemytarget")->set_position({kCell * kAcross / 2, 0, 0});
    world.Service<fl::NavService>().Build();
    // A checkerboard: every unit has opponents in the neighbouring cells.
    for (int i = 0; i < 2 * n; ++i) {
      const int row = i / kAcross;
      const int col = i % kAcross;
      const fl::Vec3 at{kCell * (static_cast<float>(col) + 0.5f), 0.0f,
                        kCell * (static_cast<float>(row) + 0.5f)};
      if ((row + col) % 2 == 0) {
        fl::SceneObject* o = fl::Spawn("us_unit1", at, fl::IdentityRotation());
        o->Get<allyAI>()->zivoty = std::numeric_limits<int>::max() / 2;
      } else {
        fl::SceneObject* o = fl::Spawn("de_enemy1", at, fl::IdentityRotation());
        o->Get<enemyAI>()->zivoty = std::numeric_limits<int>::max() / 4;
      }
    }
    for (int f = 0; f < 120; ++f) world.Frame(kFrame);  // everyone engaged and firing
  }
  // Two battles live side by side: each frame runs with its own unit registry.
  void Frame() {
    GameController::_I = controller;
    world.Frame(kFrame);
  }
  fl::World world;
  GameController* controller = nullptr;
};

constexpr int kBaselineUnits = 100;

// This thread's CPU time: other builds on a shared machine do not count.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_BattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  Battle baseline(kBaselineUnits);
  double measured = 0.0, beside = 0.0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    battle.Frame();
    const double between = ThreadSeconds();
    baseline.Frame();
    const double end = ThreadSeconds();
    measured += between - start;
    beside += end - between;
    state.SetIterationTime(between - start);
  }
  state.counters["units"] = static_cast<double>(2 * state.range(0));
  state.counters["ratio_to_100"] = measured / beside;
}
BENCHMARK(BM_BattleFrame)
    ->Arg(kBaselineUnits)
    ->Arg(500)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

constexpr int kEnemies = 1000;

// Enemies scattered over the strip, in creation order; the searcher stands in the middle.
fl::Vec3 EnemyAt(int i) {
  return {static_cast<float>((i * 37) % 20), 0.0f, static_cast<float>((i * 53) % 400)};
}

struct SearchField {
  SearchField() {
    Data();
    world.CreateObject("GameController")->Add<GameController>();
    for (int i = 0; i < kEnemies; ++i) {
      fl::SceneObject* o = world.CreateObject("Enemy");
      o->set_position(EnemyAt(i));
      o->Add<enemyAI>();
    }
    fl::SceneObject* searcher = world.CreateObject("Ally");
    searcher->set_position({10.0f, 0.0f, 200.0f});
    ally = searcher->Add<allyAI>();
    world.Frame(kFrame);  // every unit registers
  }
  fl::World world;
  allyAI* ally = nullptr;
};

void BM_ClosestEnemySearch(benchmark::State& state) {
  SearchField field;
  const fl::TypeInfo* type = fl::TypeTable::Get().Find("allyAI");
  for (auto _ : state) {
    type->Call(*field.ally, "FindClosestEnemy");
    benchmark::DoNotOptimize(field.ally->nearestEnemy);
  }
}
BENCHMARK(BM_ClosestEnemySearch);

void BM_ClosestPlainLoop(benchmark::State& state) {
  std::vector<fl::Vec3> positions;
  for (int i = 0; i < kEnemies; ++i) positions.push_back(EnemyAt(i));
  const fl::Vec3 own{10.0f, 0.0f, 200.0f};
  for (auto _ : state) {
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < kEnemies; ++i) {
      const fl::Vec3 d = positions[static_cast<std::size_t>(i)] - own;
      const float d_sq = d.x * d.x + d.y * d.y + d.z * d.z;
      if (d_sq < best) {
        best = d_sq;
        nearest = i;
      }
    }
    benchmark::DoNotOptimize(nearest);
  }
}
BENCHMARK(BM_ClosestPlainLoop);

}  // namespace
