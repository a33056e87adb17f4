// A late wave of an endless survival run on the real survival scene.
// BM_SurvivalLateWave: the scene with a built base (houses, wires, towers and three lines of
// soldiers) under wave 60, far past the wave table, until the field holds at least the given
// number of living units, all fighting; units are made too tough to die so the count holds,
// and the defeat line is taken away so the run goes on. One 60 fps frame per iteration, timed
// in this thread's CPU time. Each iteration also runs a frame of a 100 vs 100 battle of the
// battle benchmark's kind beside it: per_unit_ratio is the survival frame's time per living
// unit over that battle's time per unit, so a busy machine moves both alike.

#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <limits>
#include <string>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "game/register_game.h"
#include "platform/components/audio_service.h"
#include "platform/components/nav_service.h"
#include "platform/components/nav_surface.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/scene_render/register_scene_render.h"
#include "state/initscript.h"
#include "survival/SurvivalBuilding.h"
#include "survival/SurvivalController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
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

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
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

// The battle benchmark's 100 vs 100 field: a checkerboard of tough riflemen on a strip.
struct Battle100 {
  Battle100() {
    Data();
    constexpr int kAcross = 10;
    constexpr float kCell = 2.0f;
    constexpr int kEach = 100;
    const float length = kCell * static_cast<float>(2 * kEach / kAcross + 1);
    fl::SceneObject* ground = world.CreateObject("Ground");
    ground->set_position({kCell * kAcross / 2, -0.5f, length / 2});
    ground->Add<fl::NavSurface>()->set_size({kCell * kAcross + 4.0f, 1.0f, length + 4.0f});
    controller = world.CreateObject("GameController")->Add<GameController>();
    world.CreateObject("allytarget")->set_position({kCell * kAcross / 2, 0, length});
    world.CreateObject("enemytarget")->set_position({kCell * kAcross / 2, 0, 0});
    world.Service<fl::NavService>().Build();
    for (int i = 0; i < 2 * kEach; ++i) {
      const int row = i / kAcross;
      const int col = i % kAcross;
      const fl::Vec3 at{kCell * (static_cast<float>(col) + 0.5f), 0.0f,
                        kCell * (static_cast<float>(row) + 0.5f)};
      const bool ally = (row + col) % 2 == 0;
      fl::SceneObject* o = fl::Spawn(ally ? "us_unit1" : "de_enemy1", at, fl::IdentityRotation());
      if (ally) o->Get<allyAI>()->zivoty = kTough;
      if (!ally) o->Get<enemyAI>()->zivoty = kTough;
    }
    for (int f = 0; f < 120; ++f) Frame();
  }
  void Frame() {
    GameController::_I = controller;
    world.Frame(kFrame);
  }
  fl::World world;
  GameController* controller = nullptr;
  static constexpr int kUnits = 200;
};

void BM_SurvivalLateWave(benchmark::State& state) {
  LateWave run(static_cast<int>(state.range(0)));
  Battle100 baseline;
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
      (measured / run.units) / (beside / static_cast<double>(Battle100::kUnits));
}
BENCHMARK(BM_SurvivalLateWave)->Arg(200)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
