#pragma once
// What the battle benchmarks share: this thread's CPU time, and the field that every battle
// figure is measured against: N allies and N enemies mixed on a long strip (2 m cells, ten
// across), all engaged at once and too tough to die. The game's data must be the current
// resource store and its types registered.

#include <time.h>

#include <limits>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "platform/components/nav_service.h"
#include "platform/components/nav_surface.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"

namespace bench_field {

inline constexpr float kFrame = 1.0f / 60.0f;

// This thread's CPU time: other builds on a shared machine do not count.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct BattleField {
  static constexpr int kAcross = 10;
  static constexpr float kCell = 2.0f;

  explicit BattleField(int n) {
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

}  // namespace bench_field
