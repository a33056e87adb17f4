// Cost of handing a battle of animated units to the renderer, and of drawing it offscreen.
//   frontline-bench --benchmark_filter=Render
#include "platform/art/infantry.h"
#include "platform/art/model_parts.h"
#include "platform/art/vehicles.h"
#include "platform/render/instance_batcher.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace fl {
namespace {

// Builds a made-up battle of infantry and tanks and times two stages of showing it: posing and
// batching on the CPU, and a whole frame through a real renderer. MakeBattle fixes models, mesh
// ids and unit places once; Submit then turns them into a frame for a given time, and both
// benchmarks repeat that step. The CPU benchmark numbers its own mesh ids, while the drawing one
// must create window and renderer before it can upload meshes.
struct UnitKind {
  Model model;
  std::vector<MeshId> meshes;  // one per part
};

struct Unit {
  int kind;
  glm::vec3 position;
  // Radians that put units out of step, both in the limb swing and in the health bar fill.
  float phase;
};

struct Battle {
  std::vector<UnitKind> kinds;
  std::vector<Unit> units;
};

// Mesh ids are numbered 1, 2, … unless upload gives real ones.
template <typename Upload>
Battle MakeBattle(int unitCount, Upload upload) {
  Battle battle;
  const InfantryKind infantry[] = {InfantryKind::kRifleman, InfantryKind::kSubmachineGunner,
                                   InfantryKind::kMachineGunner, InfantryKind::kMedic};
  for (Side side : {Side::kUs, Side::kGerman}) {
    for (InfantryKind kind : infantry) battle.kinds.push_back({BuildInfantry(side, kind), {}});
    battle.kinds.push_back({BuildTank(side), {}});
  }
  for (UnitKind& kind : battle.kinds) {
    // One upload per part, in part order: Submit relies on meshes[p] belonging to parts[p].
    for (const ModelPart& part : kind.model.parts) kind.meshes.push_back(upload(part.mesh));
  }
  // Eight lanes 1.5 apart, rows 1.2 apart, the ten kinds dealt in turn. Unit 13 gets kind 3, x = 5
  // * 1.5 - 6 = 1.5 and z = 1.2, since 13 / 8 is a whole-number division.
  for (int i = 0; i < unitCount; ++i) {
    const float lane = float(i % 8) * 1.5f - 6.0f;
    battle.units.push_back(
        {i % int(battle.kinds.size()), {lane, 0.0f, float(i / 8) * 1.2f}, float(i) * 0.37f});
  }
  return battle;
}

// Poses every part (limbs swing with time), then fills the frame and batches it as Render does.
void Submit(const Battle& battle, float time, Frame& frame, InstanceBatcher& batcher,
            std::vector<glm::mat4>& pose) {
  // The frame is reused between calls, so the last call's entries must go first or the instance
  // count would keep growing.
  frame.meshes.clear();
  frame.healthBars.clear();
  frame.blobShadows.clear();
  for (const Unit& unit : battle.units) {
    const UnitKind& kind = battle.kinds[std::size_t(unit.kind)];
    const glm::mat4 root = glm::translate(glm::mat4(1.0f), unit.position);
    // Scratch space shared by all units; matrices left from the previous unit do no harm, because
    // each entry is written before a later part reads it.
    pose.resize(kind.model.parts.size());
    for (std::size_t p = 0; p < kind.model.parts.size(); ++p) {
      const ModelPart& part = kind.model.parts[p];
      const float swing = std::sin(time * 6.0f + unit.phase + float(p)) * 0.5f;
      const glm::mat4 local =
          glm::translate(glm::mat4(1.0f), part.position) *
          glm::mat4_cast(part.rotation * glm::angleAxis(swing, glm::vec3(1, 0, 0))) *
          glm::scale(glm::mat4(1.0f), part.scale);
      // A parent's matrix is ready only if the parent comes earlier in the list; any other part
      // hangs from the unit's root. The parent's scale carries over to the child too.
      pose[p] = part.parent >= 0 && std::size_t(part.parent) < p
                    ? pose[std::size_t(part.parent)] * local
                    : root * local;
      frame.meshes.push_back({.mesh = kind.meshes[p], .model = pose[p]});
    }
    frame.healthBars.push_back({.position = unit.position + glm::vec3(0, 2.3f, 0),
                                .fill = 0.5f + 0.5f * std::sin(unit.phase)});
    frame.blobShadows.push_back({.position = unit.position, .radius = 0.6f});
  }
  batcher.Build(frame.meshes, ~0u);
}

// Average wall time of one Submit. The first pass's allocations are spread over all repeats, which
// must not be zero.
double SecondsPerSubmit(const Battle& battle, int repeats) {
  Frame frame;
  InstanceBatcher batcher;
  std::vector<glm::mat4> pose;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) {
    Submit(battle, float(i) * 0.016f, frame, batcher, pose);
    benchmark::DoNotOptimize(batcher.Batches().data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void BM_RenderSubmitUnits(benchmark::State& state) {
  std::uint32_t nextId = 1;
  const Battle battle =
      MakeBattle(int(state.range(0)), [&](const Mesh&) { return MeshId{nextId++}; });
  // Numbering carries on from the big battle, so ids do not overlap. The lone unit is a US
  // rifleman, so the ratio reflects the mix of part counts as well as the number of units.
  const Battle single = MakeBattle(1, [&](const Mesh&) { return MeshId{nextId++}; });
  Frame frame;
  InstanceBatcher batcher;
  std::vector<glm::mat4> pose;
  float time = 0.0f;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    Submit(battle, time += 0.016f, frame, batcher, pose);
    benchmark::DoNotOptimize(batcher.Batches().data());
  }
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      double(state.iterations());
  state.counters["part_instances"] = double(frame.meshes.size());
  state.counters["batches"] = double(batcher.Batches().size());
  state.counters["ratio_to_1_unit"] = perFrame / SecondsPerSubmit(single, 20000);
}
BENCHMARK(BM_RenderSubmitUnits)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The whole frame drawn by Mesa's software renderer at 1280 x 720, waiting for the GPU.
void BM_RenderFullFrameOffscreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::unique_ptr<Window> window =
      Window::Open({.title = "render bench", .size = {1280, 720}, .vsync = false});
  std::unique_ptr<Renderer> renderer = window ? Renderer::Create() : nullptr;
  if (!renderer) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  renderer->SetQuality(int(state.range(0)));
  const Battle battle =
      MakeBattle(1000, [&](const Mesh& mesh) { return renderer->UploadMesh(mesh); });
  Mesh ground;
  // Spans x from -20 to 20 and z from -5 to 155, enough for 1,000 units, whose last row stands at
  // z = 124 * 1.2 = 148.8.
  for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    ground.vertices.push_back(
        {{c.x * 20.0f, 0.0f, 75.0f + c.y * 80.0f}, {0, 1, 0}, {0.45f, 0.55f, 0.3f, 1}, {0, 0}});
  }
  ground.indices = {0, 1, 2, 0, 2, 3};
  const MeshId groundId = renderer->UploadMesh(ground);

  CameraView camera;
  camera.position = {-14.0f, 10.0f, 20.0f};
  camera.rotation = glm::angleAxis(glm::radians(50.0f), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
  camera.background = CameraBackground::kSkyGradient;
  camera.fogStart = 30.0f;
  camera.fogEnd = 140.0f;

  Frame frame;
  InstanceBatcher batcher;
  std::vector<glm::mat4> pose;
  float time = 0.0f;
  for (auto _ : state) {
    Submit(battle, time += 0.016f, frame, batcher, pose);
    frame.cameras.assign(1, camera);
    // Added after Submit, whose clearing in the next iteration removes it again, so each frame
    // holds one ground.
    frame.meshes.push_back({.mesh = groundId});
    frame.postProcess.enabled = state.range(0) > 0;
    renderer->RenderToWindow(frame, window->Size());
    window->Present();
    // Without this wait an iteration could end with drawing commands still pending.
    glFinish();
  }
  state.counters["draw_calls"] = renderer->LastFrameStats().drawCalls;
  state.counters["triangles"] = double(renderer->LastFrameStats().triangles);
}
BENCHMARK(BM_RenderFullFrameOffscreen)
    ->ArgName("quality")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace fl
