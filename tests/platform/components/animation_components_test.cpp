/*
 * Runs animation components inside a real world, from JSON data to moved child objects. The
 * fixture supplies clips, a controller and templates, spawns a soldier and steps the world in
 * small frames; the tests set parameters or call Play, then read the state name and the poses of
 * the body and arm. A small behaviour counts calls made by clip events. The last test spawns a
 * flag instead to check frame-by-frame vertex animation.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/anim/vertex_animation_player.h"
#include "platform/components/animator_component.h"
#include "platform/components/register_components.h"
#include "platform/components/vertex_animation.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"

namespace fl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Idle holds the arm down; "walking" switches to a 1 s clip raising it to y = 1 with an event
// at 0.5 s; the trigger "hit" plays a 0.2 s clip that turns the body, then goes back to idle.
constexpr const char* kSoldier = R"({
  "clips": {
    "idle": {"length": 1, "loop": true, "parts": {"Arm": {"position": [[0, [0, 0, 0]]]}}},
    "walk": {"length": 1, "loop": true,
             "parts": {"Arm": {"position": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}},
             "events": [{"time": 0.5, "operation": "Step"}]},
    "hit": {"length": 0.2, "parts": {"Body": {"rotation": [[0, [0, 90, 0]]]}}}
  },
  "controllers": {
    "soldier": {
      "parameters": {"walking": {"type": "bool"}, "hit": {"type": "trigger"},
                     "deaths": {"type": "int"}},
      "layers": [{"name": "Base", "default": "idle", "states": {"idle": {"clip": "idle"}, "walk": {"clip": "walk"},
                                             "hit": {"clip": "hit"}, "dead": {}},
                  "transitions": [
                    {"from": "idle", "to": "walk", "when": [{"parameter": "walking", "equals": true}]},
                    {"from": "any", "to": "hit", "when": [{"parameter": "hit"}]},
                    {"from": "hit", "to": "idle", "exit_time": 1},
                    {"from": "any", "to": "dead", "when": [{"parameter": "deaths", "greater": 0}]}
                  ]}]
    }
  }
})";

// Counts the calls a clip event makes. Registering the operation under the name "Step" is what
// lets the event's text in the walk clip reach the method.
class Stepper : public Behaviour {
 public:
  int steps = 0;
  void Step() { ++steps; }
  static void Register(TypeTable& t) {
    t.Type<Stepper>("Stepper").Operation("Step", &Stepper::Step);
  }
};

class AnimationComponentsTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object is built, which matters because the fixture's members
  // already spawn a template naming these component types.
  static void SetUpTestSuite() {
    RegisterComponentsComponents(TypeTable::Get());
    Stepper::Register(TypeTable::Get());
  }

  // Member order matters here: the data and the world must exist before soldier_ is spawned, and
  // the pointers after it are looked up from soldier_. The arm's resting 30 degree turn lets a
  // test see that clips without a rotation channel leave it alone.
  test::DataFixture data_{{
      {"animations/soldier.json", kSoldier},
      {"templates/soldier.json", R"({"object": {
        "components": [{"type": "Animator", "fields": {"controller": {"asset": "animation/soldier"}}},
                       {"type": "Stepper"}],
        "children": [{"name": "Body", "children": [{"name": "Arm", "rotation": [0, 30, 0]}]}]}})"},
      {"templates/flag.json", R"({"object": {"components": [
        {"type": "VertexAnimation", "fields": {"sequence": "flag_wave", "frameCount": 4,
                                               "framesPerSecond": 10}}]}})"},
  }};
  World world_;
  SceneObject* soldier_ = Spawn("soldier", {0, 0, 0}, IdentityRotation());
  AnimatorComponent* animator_ = soldier_->Get<AnimatorComponent>();
  SceneObject* arm_ = soldier_->FindChild("Body/Arm");
  SceneObject* body_ = soldier_->FindChild("Body");

  // Steps whole frames until at least the given time has passed, so the total can overshoot by up
  // to about a frame; expected values therefore need a tolerance.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world_.Frame(kFrame);
  }
};

TEST_F(AnimationComponentsTest, ParametersDriveTransitionsThatMoveChildParts) {
  ASSERT_TRUE(animator_ && animator_->loaded());
  Run(0.2f);
  EXPECT_EQ(animator_->CurrentState(), "idle");
  EXPECT_NEAR(arm_->local_position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(arm_->local_euler_angles().y, 30.0f, 0.01f);  // unanimated channel keeps its rest

  EXPECT_TRUE(animator_->SetBool("walking", true));
  // The switch to walk takes place within this run, so the clip time, and with it the arm's
  // height, ends close to 0.75.
  Run(0.75f);
  EXPECT_EQ(animator_->CurrentState(), "walk");
  EXPECT_NEAR(arm_->local_position().y, 0.73f, 0.05f);

  EXPECT_TRUE(animator_->SetTrigger("hit"));
  world_.Frame(kFrame);
  EXPECT_EQ(animator_->CurrentState(), "hit");
  EXPECT_NEAR(body_->local_euler_angles().y, 90.0f, 0.1f);
  Run(0.3f);
  // The 0.2 s clip is over and has led back to idle, but walking is still true and can move it
  // straight on to walk, so the check only rules out hit.
  EXPECT_NE(animator_->CurrentState(), "hit");

  EXPECT_TRUE(animator_->SetInteger("deaths", 2));
  world_.Frame(kFrame);
  EXPECT_EQ(animator_->CurrentState(), "dead");
  // Play changes the state at once, without a frame. The check comes before the next frame because
  // deaths is still 2 and would lead to dead again.
  EXPECT_TRUE(animator_->Play("idle", 0));
  EXPECT_EQ(animator_->CurrentState(), "idle");
  EXPECT_FALSE(animator_->SetBool("nonexistent", true));
  EXPECT_FALSE(animator_->Play("nonexistent", 0));
}

TEST_F(AnimationComponentsTest, ClipEventCallsTheOperationByNameOnTheObjectsBehaviours) {
  animator_->Play("walk", 0);
  // Stops short of the event at 0.5 s. The next run reaches about 0.6 s and fires it, and the last
  // reaches about 1.6 s, passing the event once more in the second loop.
  Run(0.4f);
  EXPECT_EQ(soldier_->Get<Stepper>()->steps, 0);
  Run(0.2f);
  EXPECT_EQ(soldier_->Get<Stepper>()->steps, 1);
  Run(1.0f);
  EXPECT_EQ(soldier_->Get<Stepper>()->steps, 2);  // once per loop
}

TEST_F(AnimationComponentsTest, DisabledAnimatorFreezesThePose) {
  animator_->Play("walk", 0);
  Run(0.3f);
  animator_->set_enabled(false);
  const float frozen = arm_->local_position().y;
  // Had the clip kept running it would have gone from 0.3 to 0.8 s and fired the event at 0.5 s,
  // so the zero step count shows that time stood still as well as the pose.
  Run(0.5f);
  EXPECT_EQ(arm_->local_position().y, frozen);
  EXPECT_EQ(soldier_->Get<Stepper>()->steps, 0);
  animator_->set_enabled(true);
  // Goes on from about 0.3 s to 0.6 s, lifting the arm by about 0.3.
  Run(0.3f);
  EXPECT_GT(arm_->local_position().y, frozen + 0.2f);
}

TEST_F(AnimationComponentsTest, VertexAnimationPlaysFramesAtItsRateAndHoldsWhileFrozen) {
  auto* animation = Spawn("flag", {0, 0, 0}, IdentityRotation())->Get<VertexAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->sequence(), "flag_wave");
  EXPECT_EQ(animation->CurrentFrame(), 0);
  // At 10 frames per second, 0.32 s is 3.2 frames, which shows frame 3.
  for (int i = 0; i < 16; ++i) world_.Frame(0.02f);  // 0.32 s
  EXPECT_EQ(animation->CurrentFrame(), 3);
  // A static flag shared by all players, so it must be cleared again or later tests would stay
  // frozen.
  VertexAnimationPlayer::freeze_all = true;
  Run(0.5f);
  VertexAnimationPlayer::freeze_all = false;
  EXPECT_EQ(animation->CurrentFrame(), 3);
  // Adds 0.1 s to the held 0.32 s: 4.2 frames, which wraps to frame 0 of 4.
  for (int i = 0; i < 5; ++i) world_.Frame(0.02f);
  EXPECT_EQ(animation->CurrentFrame(), 0);  // looped
}

}  // namespace
}  // namespace fl
