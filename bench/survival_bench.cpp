// A late wave of an endless survival run on the real survival scene.
// BM_SurvivalLateWave: the scene with a built base (houses, wires, towers and three lines of
// soldiers) under wave 60, far past the wave table, until the field holds at least the given
// number of living units, all fighting; units are made too tough to die so the count holds,
// and the defeat line is taken away so the run goes on. One 60 fps frame per iteration, timed
// in this thread's CPU time. Each iteration also runs a frame of a 100 vs 100 battle of the
// battle benchmark's kind beside it: per_unit_ratio is the survival frame's time per living
// unit over that battle's time per unit, so a busy machine moves both alike.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <string>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "battle_field.h"
#include "game/register_game.h"
#include "platform/components/audio_service.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/scene_render/register_scene_render.h"
#include "state/initscript.h"
#include "survival/SurvivalBuilding.h"
#include "survival/SurvivalController.h"

namespace {

using bench_field::kFrame;
using bench_field::ThreadSeconds;
constexpr int kBattleEach = 100;
constexpr int kLateWave = 60;
constexpr int kTough = std::numeric_limits<int>::max() / 4;

struct Store {
  Store() : store(std::filesystem::path(FL_SOURCE_DIR) / "data") {
    RegisterGameTypes();
    fl::AudioService::output = fl::AudioOutput::kSilent;
    fl::LoadErrors errors;
    store.LoadProject(errors);
    fl::RegisterSceneRenderAssets(store);
    fl::ResourceStore::SetCurrent(&store);
  }
  fl::ResourceStore store;
};

Store& Data() {
  static Store data;
  return data;
}

void MakeTough(fl::World& world, GameController& registry) {
  for (const auto& a : registry._Allies) {
    if (a) a->zivoty = kTough;
  }
  for (SurvivalBuilding* b : world.FindBehaviours<SurvivalBuilding>()) {
    b->_MaxHealth = b->_Health = kTough;
  }
  for (const auto& e : registry._Enemies) {
    if (e) e->zivoty = kTough;
  }
}

struct LateWave {
  explicit LateWave(int living) {
    Data();
    gamecontrols::paused = false;
    gamecontrols::victory = 0;
    initscript::fraction = 0;
    initscript::bloodOn = 1;
    initscript::_EquippedSurvivalUnits = {0, 1, 4, 5, 6};
    fl::LoadErrors errors;
    fl::LoadSceneNow(world, Data().store, fl::SceneRequest{std::string("scenaSURVIVAL")}, errors);
    if (fl::SceneObject* line = world.Find("DefeatLine")) world.Destroy(line);
    world.Frame(kFrame);
    controller = GameController::_I.get();
    Build();
    SurvivalController& waves = *controller->_SurvivalController;
    waves._ActualWave = kLateWave;
    waves._WaveStarted = false;
    waves.StartWave();
    // The wave walks in, one unit per kind a second, until the field is full.
    for (int f = 0; f < 60 * 600; ++f) {
      GameController::_I = controller;
      world.Frame(kFrame);
      MakeTough(world, *controller);
      if (static_cast<int>(controller->_Allies.size() + controller->_Enemies.size()) >= living) {
        break;
      }
    }
    units = static_cast<int>(controller->_Allies.size() + controller->_Enemies.size());
  }

  // A built base: two rows of houses at the back, towers, wires in front and soldiers.
  void Build() {
    auto place = [&](const char* name, float x, float z) {
      fl::Spawn(fl::TemplateRef{name}, {x, 0.0f, z}, fl::FromEuler({0.0f, -90.0f, 0.0f}));
    };
    for (float x = -2.5f; x <= 9.6f; x += 4.0f) {
      place("SurvivalHouse", x, 15.0f);
      place("SurvivalWires", x, 26.5f);
    }
    for (float x : {-1.0f, 4.0f, 9.0f}) place("SurvivalTower_us", x, 19.0f);
    for (float z : {24.5f, 23.0f, 21.5f}) {
      for (float x = -2.0f; x <= 10.0f; x += 1.4f) place("SurvivalPrivate_us", x, z);
    }
    world.Frame(kFrame);
  }

  void Frame() {
    GameController::_I = controller;
    world.Frame(kFrame);
  }

  fl::World world;
  GameController* controller = nullptr;
  int units = 0;
};

void BM_SurvivalLateWave(benchmark::State& state) {
  LateWave run(static_cast<int>(state.range(0)));
  bench_field::BattleField baseline(kBattleEach);
  double measured = 0.0, beside = 0.0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    run.Frame();
    const double between = ThreadSeconds();
    baseline.Frame();
    const double end = ThreadSeconds();
    measured += between - start;
    beside += end - between;
    state.SetIterationTime(between - start);
  }
  const GameController& registry = *run.controller;
  state.counters["allies"] = static_cast<double>(registry._Allies.size());
  state.counters["enemies"] = static_cast<double>(registry._Enemies.size());
  state.counters["per_unit_ratio"] =
      (measured / run.units) / (beside / static_cast<double>(2 * kBattleEach));
}
BENCHMARK(BM_SurvivalLateWave)->Arg(200)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
