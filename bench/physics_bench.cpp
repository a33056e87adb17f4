// Collision world on a battle strip: 2,000 colliders moving every fixed step, 200 of them
// triggers. The all-trigger world is the baseline: what every pair would cost without the
// broadphase filter that skips solid-vs-solid pairs.

#include "platform/core/world.h"
#include "platform/physics/collision_world.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/collision_service.h"
#include "platform/scene_physics/sphere_collider.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace fl {
namespace {

constexpr int kColliders = 2000;
constexpr int kTriggers = 200;
constexpr float kStripLength = 120.0f;
constexpr float kStripWidth = 30.0f;
constexpr int kUnitLayer = 8;
constexpr int kPulseLayer = 9;

// Fixed-seed generator so every run places the same field.
class Lcg {
 public:
  // Steps the 64-bit state, which wraps on overflow, and keeps its top 24 bits, as many as a float
  // holds exactly. Dividing by 2^24 gives a unit from 0 up to but not including 1: top bits of
  // 2^23 give 0.5, which for the range -60 to 60 lands on 0.
  float Uniform(float low, float high) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    const float unit = static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    return low + (high - low) * unit;
  }

 private:
  // Every new generator starts from this value, so TapRay and ServiceTapRay, which draw in the
  // same order and ranges, cast the same 64 rays.
  std::uint64_t state_ = 44;
};

// The pose is kept beside the id so a move can start from the last position without asking the
// collision world for it. The speed is a distance per step, not per second.
struct Mover {
  ColliderId id;
  ColliderPose pose;
  float speed;
};

struct Field {
  CollisionWorld world;
  std::vector<Mover> movers;

  // The first colliders up to the given count become triggers and the rest solid boxes, so 0 means
  // no triggers and kColliders means nothing else. Each collider draws x, z and speed in that
  // order whatever its kind, so the count changes the shapes but not the positions or speeds.
  explicit Field(int triggers) {
    Lcg random;
    for (int i = 0; i < kColliders; ++i) {
      ColliderDesc desc;
      const bool trigger = i < triggers;
      if (trigger) {
        desc.shape = SphereShape{{0, 0.5f, 0}, 1.5f};
        desc.layer = kPulseLayer;
      } else {
        desc.shape = BoxShape{{0, 0.9f, 0}, {0.8f, 1.8f, 0.8f}};
        desc.layer = kUnitLayer;
      }
      desc.trigger = trigger;
      desc.pose.position = {random.Uniform(-kStripLength / 2, kStripLength / 2), 0,
                            random.Uniform(-kStripWidth / 2, kStripWidth / 2)};
      // 1 ... 3 world units per second either way, in 0.02 s steps.
      const float speed = random.Uniform(0.02f, 0.06f) * (i % 2 == 0 ? 1.0f : -1.0f);
      movers.push_back({world.Add(desc), desc.pose, speed});
    }
  }

  // Advances each collider along x and wraps it at the ends of the strip, so the crowd neither
  // thins out nor drifts away over a long run. At x = 59.98 and speed 0.05 it reaches 60.03 and
  // re-enters at -59.97. One correction is enough because a step is at most 0.06, far below the
  // strip length.
  void MoveAll() {
    for (Mover& mover : movers) {
      float& x = mover.pose.position.x;
      x += mover.speed;
      if (x > kStripLength / 2) x -= kStripLength;
      if (x < -kStripLength / 2) x += kStripLength;
      world.SetPose(mover.id, mover.pose);
    }
  }
};

// Inverting the rate turns colliders per second into seconds per collider. For example, 100
// iterations over 2,000 colliders taking 0.2 s give 200,000 updates and a figure of 1 microsecond.
void CountPerCollider(benchmark::State& state) {
  state.counters["per_collider"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kColliders,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StepMovingField(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  std::size_t events = 0;
  for (auto _ : state) {
    field.MoveAll();
    // Overwritten each time, so the events counter reports the last step, not a sum or an average.
    events = field.world.Step().size();
    benchmark::DoNotOptimize(events);
  }
  CountPerCollider(state);
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(StepMovingField)
    ->Arg(0)
    ->Arg(20)
    ->Arg(kTriggers)
    ->Arg(kColliders)
    ->Unit(benchmark::kMicrosecond);

// Setting the poses alone, the floor under any step.
void MovePosesOnly(benchmark::State& state) {
  Field field(kTriggers);
  for (auto _ : state) field.MoveAll();
  CountPerCollider(state);
}
BENCHMARK(MovePosesOnly)->Unit(benchmark::kMicrosecond);

// Tap rays from the battle camera's offset down onto the field, through the crowd.
void TapRay(benchmark::State& state) {
  // Argument 0 measures rays against a world emptied of its colliders, the baseline for argument
  // 1, which keeps the full field with its 200 triggers.
  Field field(state.range(0) == 0 ? 0 : kTriggers);
  if (state.range(0) == 0) {
    for (const Mover& mover : field.movers) field.world.Remove(mover.id);
  }
  field.MoveAll();
  field.world.Step();
  Lcg random;
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  for (int i = 0; i < 64; ++i) {
    const glm::vec3 focus{random.Uniform(-55, 55), 0, random.Uniform(-12, 12)};
    const glm::vec3 origin = focus + glm::vec3(-12.6f, 9.2f, 0.1f);
    // The direction is left unnormalised: it runs from the origin to the focus point on the
    // ground, about 15.6 units long.
    rays.emplace_back(origin, focus - origin);
  }
  std::size_t next = 0;
  int hits = 0;
  for (auto _ : state) {
    // Cycles through the prepared rays, so the figure averages over many spots on the field and no
    // ray generation is timed.
    const auto& [origin, direction] = rays[next++ % rays.size()];
    const auto hit = field.world.RayCast(origin, direction, 100.0f);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(TapRay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same field as scene objects with collider components, stepped through the collision
// service: pose sync from the transforms, the step and delivery to behaviours.
class Counter : public Behaviour {
 public:
  void TriggerEnter(Collider&) override { ++count; }
  void TriggerStay(Collider&) override { ++count; }
  void TriggerExit(Collider&) override { ++count; }
  int count = 0;
};

// Repeats Field(kTriggers) with the same shapes, layers and order of random draws, so both start
// from the same layout and the gap between their step times shows what the scene layer adds. Keep
// the two in step when changing either.
struct ObjectField {
  World world;
  std::vector<std::pair<SceneObject*, float>> movers;

  ObjectField() {
    Lcg random;
    for (int i = 0; i < kColliders; ++i) {
      SceneObject* o = world.CreateObject("c");
      if (i < kTriggers) {
        auto* sphere = o->Add<SphereCollider>();
        sphere->center = {0, 0.5f, 0};
        sphere->radius = 1.5f;
        sphere->is_trigger = true;
        o->set_layer(kPulseLayer);
      } else {
        auto* box = o->Add<BoxCollider>();
        box->center = {0, 0.9f, 0};
        box->size = {0.8f, 1.8f, 0.8f};
        o->set_layer(kUnitLayer);
      }
      o->Add<Counter>();
      o->set_position({random.Uniform(-kStripLength / 2, kStripLength / 2), 0,
                       random.Uniform(-kStripWidth / 2, kStripWidth / 2)});
      movers.emplace_back(o, random.Uniform(0.02f, 0.06f) * (i % 2 == 0 ? 1.0f : -1.0f));
    }
  }

  // Moves only the objects' transforms, with the same wrap as Field::MoveAll; the colliders follow
  // when the service next steps.
  void MoveAll() {
    for (auto& [o, speed] : movers) {
      Vec3 p = o->local_position();
      p.x += speed;
      if (p.x > kStripLength / 2) p.x -= kStripLength;
      if (p.x < -kStripLength / 2) p.x += kStripLength;
      o->set_local_position(p);
    }
  }
};

void ServiceStepMovingObjects(benchmark::State& state) {
  ObjectField field;
  CollisionService& service = field.world.Service<CollisionService>();
  for (auto _ : state) {
    field.MoveAll();
    // Called directly rather than through a world frame, which leaves the rest of the frame's work
    // out of the timing.
    service.AfterFixedStep();
  }
  CountPerCollider(state);
}
BENCHMARK(ServiceStepMovingObjects)->Unit(benchmark::kMicrosecond);

// One tap ray through the service, hit resolved to its collider and object.
void ServiceTapRay(benchmark::State& state) {
  ObjectField field;
  CollisionService& service = field.world.Service<CollisionService>();
  // The objects have only been placed so far; this one step brings the collider poses in line with
  // them before a ray is cast.
  service.AfterFixedStep();
  Lcg random;
  std::vector<std::pair<Vec3, Vec3>> rays;
  for (int i = 0; i < 64; ++i) {
    const Vec3 focus{random.Uniform(-55, 55), 0, random.Uniform(-12, 12)};
    const Vec3 origin = focus + Vec3(-12.6f, 9.2f, 0.1f);
    rays.emplace_back(origin, focus - origin);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [origin, direction] = rays[next++ % rays.size()];
    benchmark::DoNotOptimize(service.RayCast(origin, direction, 100.0f, ~0u));
  }
}
BENCHMARK(ServiceTapRay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fl
