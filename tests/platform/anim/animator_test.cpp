/*
 * Checks the rules of the animation state machine against one small controller written as JSON.
 * Each test takes a fresh Animator, sets parameters or plays a state directly, and then calls
 * Advance, which picks transitions, moves time, blends the layers into part poses and returns the
 * events it passed. Setting a parameter changes no state by itself; the effect shows after the
 * next Advance. The expected numbers follow from the clips in the fixture, so changing a key, a
 * blend time or a threshold there changes several tests.
 */
#include "platform/anim/animator.h"
#include "platform/anim/animation_set_parser.h"

#include <gtest/gtest.h>

#include <functional>

namespace fl {
namespace {

// Two layers: "Base" moves part "A" along x; "Upper" lifts "A" to y 1.
// The clip "tick" loops every second with an event at 0.25; "once" has an event at its end.
const char* kFixture = R"({
  "clips": {
    "still": {"length": 1, "parts": {"A": {"position": [[0, [0, 0, 0]]]}}},
    "move": {"length": 1, "parts": {"A": {"position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}}},
    "lift": {"length": 1, "parts": {"A": {"position": [[0, [0, 1, 0]]]}}},
    "tick": {"length": 1, "loop": true, "events": [{"time": 0.25, "operation": "Tick"}]},
    "once": {"length": 2, "events": [{"time": 0, "operation": "Start"},
                                    {"time": 2, "operation": "End"}]}
  },
  "controllers": {
    "test": {
      "parameters": {
        "go": {"type": "bool"}, "count": {"type": "int", "default": 2},
        "speed": {"type": "float"}, "jump": {"type": "trigger"}
      },
      "layers": [
        {"name": "Base", "default": "idle",
         "states": {"idle": {"clip": "still"}, "walk": {"clip": "move"}, "run": {},
                    "jumping": {}, "many": {}, "few": {}, "tick": {"clip": "tick"},
                    "once": {"clip": "once"}, "after": {}},
         "transitions": [
           {"from": "any", "to": "jumping", "when": [{"parameter": "jump"},
                                                     {"parameter": "go", "equals": true}]},
           {"from": "idle", "to": "walk", "when": [{"parameter": "go", "equals": true}],
            "blend": 0.5},
           {"from": "idle", "to": "run", "when": [{"parameter": "speed", "greater": 2.5}]},
           {"from": "idle", "to": "many", "when": [{"parameter": "count", "greater": 5}]},
           {"from": "idle", "to": "few", "when": [{"parameter": "count", "less": 1}]},
           {"from": "idle", "to": "tick", "when": [{"parameter": "count", "equals": 3}]},
           {"from": "once", "to": "after", "exit_time": 1.0}
         ]},
        {"name": "Upper", "weight": 0.5, "default": "none",
         "states": {"none": {}, "lift": {"clip": "lift"}}}
      ]
    }
  }
})";

// Parses the fixture anew on each call, so no two tests share a set. A mistake in the JSON is
// reported with the parser's message before the value is taken.
std::shared_ptr<const AnimationSet> FixtureSet() {
  AnimationSetParser parser;
  std::optional<AnimationSet> set = parser.Parse(nlohmann::json::parse(kFixture));
  EXPECT_TRUE(set) << parser.error();
  return std::make_shared<const AnimationSet>(std::move(set).value());
}

// Create gives no value for an unknown controller name; "test" is in the fixture, so taking the
// value directly is fine here.
Animator MakeAnimator() {
  return Animator::Create(FixtureSet(), "test").value();
}

// Reduces events to their operation names, so that a test can compare the list and its order in
// one step.
std::vector<std::string> Operations(const std::vector<AnimationEvent>& events) {
  std::vector<std::string> names;
  for (const AnimationEvent& event : events) names.push_back(event.operation);
  return names;
}

// Each case sets its parameters from the defaults and advances once. The default count of 2 meets
// none of the count conditions, which is why "nothing set" stays in "idle". Comparisons are
// strict: a speed of 2.5 does not pass "greater 2.5".
TEST(AnimatorTest, TransitionsFollowTheirConditions) {
  struct Case {
    const char* name;
    std::function<void(Animator&)> set;
    const char* expected_state;
  };
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, "idle"},
      {"bool equals", [](Animator& a) { a.SetBool("go", true); }, "walk"},
      {"float greater", [](Animator& a) { a.SetFloat("speed", 3.0f); }, "run"},
      {"float not greater", [](Animator& a) { a.SetFloat("speed", 2.5f); }, "idle"},
      {"int greater", [](Animator& a) { a.SetInt("count", 6); }, "many"},
      {"int less", [](Animator& a) { a.SetInt("count", 0); }, "few"},
      {"int equals", [](Animator& a) { a.SetInt("count", 3); }, "tick"},
      {"trigger alone is not enough", [](Animator& a) { a.SetTrigger("jump"); }, "idle"},
      {"trigger with its bool, listed first",
       [](Animator& a) {
         // With "go" true, both the jump and the walk transition are open from "idle". The jump is
         // listed first in the data and wins, so the order of transitions matters.
         a.SetTrigger("jump");
         a.SetBool("go", true);
       },
       "jumping"},
      {"trigger reset before the advance",
       [](Animator& a) {
         // A reset before any advance leaves no trace of the trigger, so just the walk transition
         // remains open.
         a.SetTrigger("jump");
         a.ResetTrigger("jump");
         a.SetBool("go", true);
       },
       "walk"},
  };
  for (const Case& c : cases) {
    Animator animator = MakeAnimator();
    c.set(animator);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState(0), c.expected_state) << c.name;
  }
}

// A trigger reads as 1 while it is pending and 0 once used. It stays pending over any number of
// advances until all conditions of a transition hold, so a trigger set too early can still act
// later.
TEST(AnimatorTest, TriggerIsConsumedOnlyWhenItsTransitionIsTaken) {
  Animator animator = MakeAnimator();
  animator.SetTrigger("jump");
  animator.Advance(0.1f);  // "go" is false: the trigger waits
  EXPECT_EQ(animator.Parameter("jump"), 1.0f);
  animator.SetBool("go", true);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.CurrentState(0), "jumping");
  EXPECT_EQ(animator.Parameter("jump"), 0.0f);
  // From "any" never re-enters the state it is in, and the trigger is gone anyway.
  animator.SetTrigger("jump");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.CurrentState(0), "jumping");
  EXPECT_EQ(animator.Parameter("jump"), 1.0f);
}

// The setters report a wrong name or kind by returning false and leave the value alone: "count" is
// an int, so SetBool fails and it keeps its 2. A caller that ignores the result would not notice a
// misspelt name.
TEST(AnimatorTest, SettersRejectUnknownNamesAndOtherKinds) {
  Animator animator = MakeAnimator();
  EXPECT_FALSE(animator.SetBool("nope", true));
  EXPECT_FALSE(animator.SetBool("count", true));
  EXPECT_FALSE(animator.SetTrigger("go"));
  EXPECT_EQ(animator.Parameter("count"), 2.0f);  // the default from data
  EXPECT_FALSE(Animator::Create(FixtureSet(), "missing"));
}

// The walk clip moves x by 10 per second and the blend lasts 0.5 s. The advance that takes the
// transition already counts towards both: after 0.25 s the clip is at 2.5 and the fade at one
// half, so x is 1.25.
TEST(AnimatorTest, CrossfadeBlendsFromTheOldStateOverTheBlendTime) {
  Animator animator = MakeAnimator();
  animator.SetBool("go", true);
  animator.Advance(0.25f);  // walk at 0.25 s (x = 2.5), fade half done from "still" (x = 0)
  EXPECT_NEAR(animator.PartPose("A")->position.x, 0.5f * 2.5f, 1e-4f);
  animator.Advance(0.25f);  // fade done: pure walk at 0.5 s
  EXPECT_NEAR(animator.PartPose("A")->position.x, 5.0f, 1e-4f);
}

TEST(AnimatorTest, LayerWeightBlendsOverTheLayerBelow) {
  Animator animator = MakeAnimator();
  // The rest height of -1 tells two results apart. The lower layer puts the part at 0, so half of
  // the lift gives 0.5; blending from the rest pose instead would give 0.
  animator.SetRestPose({{"A", PartTransform{glm::vec3(0.0f, -1.0f, 0.0f)}}});
  ASSERT_TRUE(animator.Play("lift", 1));
  animator.Advance(0.1f);
  EXPECT_NEAR(animator.PartPose("A")->position.y, 0.5f, 1e-5f);  // base still sets y 0
  // Overrides the weight of 0.5 from the data. At 1 the upper layer hides the one below, and at 0
  // it has no effect although its state keeps playing.
  animator.SetLayerWeight(1, 1.0f);
  animator.Advance(0.1f);
  EXPECT_NEAR(animator.PartPose("A")->position.y, 1.0f, 1e-5f);
  animator.SetLayerWeight(1, 0.0f);
  animator.Advance(0.1f);
  EXPECT_NEAR(animator.PartPose("A")->position.y, 0.0f, 1e-5f);
}

TEST(AnimatorTest, PlaySwitchesAtOnceFromTheStart) {
  Animator animator = MakeAnimator();
  animator.SetBool("go", true);
  animator.Advance(0.5f);
  // Playing the state that is already running restarts it: its time returns to 0 at once, and the
  // next 0.1 s puts x at 1 rather than 6.
  ASSERT_TRUE(animator.Play("walk", 0));
  EXPECT_EQ(animator.NormalizedTime(0), 0.0f);
  animator.Advance(0.1f);
  EXPECT_NEAR(animator.PartPose("A")->position.x, 1.0f, 1e-4f);  // no crossfade left
  // An unknown state name is refused, and so is a layer index past the end; the fixture has layers
  // 0 and 1.
  EXPECT_FALSE(animator.Play("nowhere", 0));
  EXPECT_FALSE(animator.Play("walk", 7));
}

// The walk clip has reached x 3 when the animator is switched off, and the pose must stay there.
// Play is still accepted while disabled, but the five seconds passed meanwhile are dropped: once
// enabled, "tick" runs from its start and 0.3 s crosses its event at 0.25 a single time.
TEST(AnimatorTest, DisabledAnimatorFreezesTimePoseAndEvents) {
  Animator animator = MakeAnimator();
  animator.Play("walk", 0);
  animator.Advance(0.3f);
  const float x = animator.PartPose("A")->position.x;
  animator.SetEnabled(false);
  animator.SetBool("go", false);
  animator.Play("tick", 0);
  EXPECT_TRUE(animator.Advance(5.0f).empty());
  EXPECT_EQ(animator.PartPose("A")->position.x, x);
  animator.SetEnabled(true);
  EXPECT_EQ(Operations(animator.Advance(0.3f)), std::vector<std::string>{"Tick"});
}

// An advance covers the time after the previous position up to and including the new one, and
// entering a state also includes time 0. An event on the boundary thus fires in one step and not
// again in the next, and a long step returns all the events it passes.
TEST(AnimatorTest, EventsFireOncePerPass) {
  struct Case {
    const char* state;
    std::vector<float> steps;
    std::size_t expected;
  };
  const Case cases[] = {
      {"tick", {0.2f, 0.1f, 0.1f}, 1},        // crosses 0.25 once
      {"tick", {0.25f, 0.0f, 0.0f}, 1},       // landing exactly on it counts once
      {"tick", {3.5f}, 4},                    // 0.25, 1.25, 2.25, 3.25 in one big step
      {"tick", {0.9f, 0.4f}, 2},              // across the loop seam
      {"once", {0.0f, 0.0f}, 1},              // an event at time 0 fires on entry only
      {"once", {1.0f, 0.5f, 0.5f, 5.0f}, 2},  // start and end, never again after the end
      {"once", {50.0f}, 2},
  };
  for (const Case& c : cases) {
    Animator animator = MakeAnimator();
    animator.Play(c.state, 0);
    std::size_t fired = 0;
    // Events are handed over just in the result of the advance that passed them, so the counts of
    // all steps are added up.
    for (float dt : c.steps) fired += animator.Advance(dt).size();
    EXPECT_EQ(fired, c.expected) << c.state << " over " << c.steps.size() << " steps";
  }
}

// The clip lasts 2 s, so 1.9 s is still short of the exit time of 1.0, the full length. The next
// 0.2 s passes the end and returns the event under the old state's name, before the state is left.
TEST(AnimatorTest, ExitTimeWaitsForTheEndOfTheClip) {
  Animator animator = MakeAnimator();
  animator.Play("once", 0);
  const std::vector<AnimationEvent> first = animator.Advance(1.9f);
  EXPECT_EQ(animator.CurrentState(0), "once");
  const std::vector<AnimationEvent> end = animator.Advance(0.2f);
  EXPECT_EQ(Operations(end), std::vector<std::string>{"End"});
  EXPECT_EQ(end.front().state, "once");
  // The exit condition is tested at the start of an advance, so a further one, even of zero
  // length, is needed to reach "after".
  animator.Advance(0.0f);
  EXPECT_EQ(animator.CurrentState(0), "after");
}

}  // namespace
}  // namespace fl
