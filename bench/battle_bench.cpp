// The battle at scale, built from the game's own unit templates and data.
// BM_BattleFrame: N allies and N enemies mixed on a long strip (2 m cells, ten across), all
// engaged at once, with navigation, collision, searches, shots, hit effects and sounds live;
// one 60 fps world frame per iteration, timed in this thread's CPU time. Units are made too
// tough to die so N stays N. Each iteration also runs one frame of a 100 vs 100 battle beside
// it; ratio_to_100 is the N frame's time over that one's, so a busy machine moves both alike.
// BM_ClosestEnemySearch / BM_ClosestPlainLoop: one unit's search over 1,000 registered enemies
// against a bare loop over a contiguous array of the same positions; compare the two.
// BM_RenderSubmitBattle: the game's own render submission for that battle's units (N in all):
// the render service gathering the frame and the renderer's instance batching, in this
// thread's CPU time, without the drawing itself. BM_RenderSubmitBattleLive: the same after a
// battle frame each time, so every transform has changed since the last submission.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "battle/register_battle.h"
#include "battle_field.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/components/register_components.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/render/instance_batcher.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/scene_render/render_service.h"
#include "state/initscript.h"

namespace {

using bench_field::BattleField;
using bench_field::ThreadSeconds;

using bench_field::kFrame;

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

constexpr int kBaselineUnits = 100;

void BM_BattleFrame(benchmark::State& state) {
  Data();
  BattleField battle(static_cast<int>(state.range(0)));
  BattleField baseline(kBaselineUnits);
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

// The render service of a battle of `units` in all, attached to an offscreen renderer's
// uploads but drawing nothing in the world's own frames; null (the run skipped) without GL.
struct RenderField {
  explicit RenderField(benchmark::State& state, int units) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window = fl::Window::Open({.title = "render bench", .size = {1280, 720}, .vsync = false});
    renderer = window ? fl::Renderer::Create() : nullptr;
    if (!renderer) {
      state.SkipWithError("no OpenGL context");
      return;
    }
    Data();
    battle = std::make_unique<BattleField>(units / 2);
    render = &battle->world.Service<fl::RenderService>();
    render->Attach(*renderer);
    render->SetPresenting(false);  // the world's frames draw nothing; only the timed part runs
    render->BuildFrame();          // meshes uploaded
  }
  void Count(benchmark::State& state) const {
    const fl::Frame& last = render->BuildFrame();
    state.counters["part_instances"] = static_cast<double>(last.meshes.size());
    state.counters["sprites"] = static_cast<double>(last.sprites.size());
    state.counters["health_bars"] = static_cast<double>(last.healthBars.size());
    state.counters["shadows"] = static_cast<double>(last.blobShadows.size());
    state.counters["objects"] = static_cast<double>(battle->world.object_count());
  }
  // One submission and its batching, in this thread's CPU seconds.
  double Submit(fl::InstanceBatcher& batcher) const {
    const double start = ThreadSeconds();
    const fl::Frame& frame = render->BuildFrame();
    batcher.Build(frame.meshes, ~0u);
    const double seconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(batcher.Batches().data());
    return seconds;
  }
  std::unique_ptr<fl::Window> window;
  std::unique_ptr<fl::Renderer> renderer;
  std::unique_ptr<BattleField> battle;
  fl::RenderService* render = nullptr;
};

// The same frame handed over again and again: the battle stands still between iterations.
void BM_RenderSubmitBattle(benchmark::State& state) {
  RenderField field(state, static_cast<int>(state.range(0)));
  if (!field.render) return;
  fl::InstanceBatcher batcher;
  for (auto _ : state) state.SetIterationTime(field.Submit(batcher));
  field.Count(state);
}
BENCHMARK(BM_RenderSubmitBattle)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// As the game meets it: one battle frame (untimed) before each submission, so every unit has
// walked and every part been posed since the last one.
void SubmitAfterEachFrame(benchmark::State& state, RenderField& field) {
  fl::InstanceBatcher batcher;
  for (auto _ : state) {
    field.battle->Frame();
    state.SetIterationTime(field.Submit(batcher));
  }
  field.Count(state);
}

void BM_RenderSubmitBattleLive(benchmark::State& state) {
  RenderField field(state, static_cast<int>(state.range(0)));
  if (field.render) SubmitAfterEachFrame(state, field);
}
BENCHMARK(BM_RenderSubmitBattleLive)
    ->Arg(1000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same, seen as a mission's camera sees its lane: from 12.6 to the side and 9.2 up, at 36
// degrees with a field of view of 30, over the middle of the field on a 1280 x 720 screen.
void BM_RenderSubmitBattleLiveMissionView(benchmark::State& state) {
  RenderField field(state, static_cast<int>(state.range(0)));
  if (!field.render) return;
  const fl::SceneObject* ground = field.battle->world.Find("Ground");
  fl::SceneObject* eye = field.battle->world.CreateObject("MainCamera");
  eye->set_position(ground->position() + fl::Vec3(-12.6f, 9.7f, 0.1f));
  eye->set_euler_angles({36.1f, 90.0f, 0.0f});
  fl::Camera* camera = eye->Add<fl::Camera>();
  camera->field_of_view = 30.0f;
  camera->far_clip = 300.0f;
  fl::Screen::SetSize(1280, 720);
  SubmitAfterEachFrame(state, field);
}
BENCHMARK(BM_RenderSubmitBattleLiveMissionView)
    ->Arg(1000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
