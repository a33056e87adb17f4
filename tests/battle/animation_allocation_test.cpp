// A running battle's animation allocates nothing from frame to frame: every global allocation
// made while the animation service advances is counted, over 100 frames of engaged units.

#include <limits>

#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle_core_world.h"
#include "counting_allocator.h"
#include "platform/components/animation_service.h"
#include "platform/components/animator_component.h"
#include "platform/components/nav_service.h"
#include "platform/components/nav_surface.h"

namespace {

using battle_core::kFrame;

// Made around the animation service, so the counting covers its advance alone.
struct CountFrom : fl::WorldService {
  explicit CountFrom(fl::World&) {}
  void Advance(float) override { counting_allocator::Start(); }
};
struct CountTo : fl::WorldService {
  explicit CountTo(fl::World&) {}
  void Advance(float) override { allocations += counting_allocator::Stop(); }
  long allocations = 0;
};

class AnimationAllocationTest : public battle_core::BattleCoreTest {};

TEST_F(AnimationAllocationTest, EngagedUnitsAnimateWithoutAllocating) {
  world_.Service<CountFrom>();
  world_.Service<fl::AnimationService>();
  CountTo& counted = world_.Service<CountTo>();
  UseGameData();

  // Allies and enemies on a checkerboard, every one in reach of an opponent, too tough to die.
  constexpr int kAcross = 6;
  constexpr int kUnits = 36;
  constexpr float kCell = 2.0f;
  const float length = kCell * (kUnits / kAcross);
  fl::SceneObject* ground = world_.CreateObject("Ground");
  ground->set_position({kCell * kAcross / 2, -0.5f, length / 2});
  ground->Add<fl::NavSurface>()->set_size({kCell * kAcross + 4.0f, 1.0f, length + 4.0f});
  world_.CreateObject("GameController")->Add<GameController>();
  world_.CreateObject("allytarget")->set_position({kCell * kAcross / 2, 0, length});
  world_.CreateObject("enemytarget")->set_position({kCell * kAcross / 2, 0, 0});
  world_.Service<fl::NavService>().Build();
  for (int i = 0; i < kUnits; ++i) {
    const int row = i / kAcross;
    const int col = i % kAcross;
    const fl::Vec3 at{kCell * (static_cast<float>(col) + 0.5f), 0.0f,
                      kCell * (static_cast<float>(row) + 0.5f)};
    if ((row + col) % 2 == 0) {
      fl::Spawn("us_unit1", at, fl::IdentityRotation())->Get<allyAI>()->zivoty =
          std::numeric_limits<int>::max() / 2;
    } else {
      fl::Spawn("de_enemy1", at, fl::IdentityRotation())->Get<enemyAI>()->zivoty =
          std::numeric_limits<int>::max() / 4;
    }
  }
  Run(2.0f);  // engaged and firing; every animation buffer made
  int animated = 0;
  for (const fl::AnimatorComponent* a : world_.FindBehaviours<fl::AnimatorComponent>()) {
    animated += a->loaded() ? 1 : 0;
  }
  ASSERT_EQ(animated, kUnits);

  counted.allocations = 0;
  for (int frame = 0; frame < 100; ++frame) world_.Frame(kFrame);
  EXPECT_EQ(counted.allocations, 0);
}

}  // namespace
