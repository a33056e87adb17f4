/*
 * Checks how animation data is read and played, from small JSON texts up to the project's own
 * files. A parser turns the text into an AnimationSet or leaves an error that names the field; the
 * set is then shared, read-only, with an Animator created for one of its controllers. The tests
 * set parameters, call Advance, and read the resulting state, pose or events. Frame-by-frame
 * vertex playback is tested separately at the end, including its freeze flag, which is shared by
 * all players.
 */
#include "platform/anim/animation_set_parser.h"
#include "platform/anim/animator.h"
#include "platform/anim/vertex_animation_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace fl {
namespace {

// Each text holds a single fault, so the error can be tied to one field. The path counts list
// entries from 0: in the scale case the second key, at 0.2 after 0.5, is reported as scale[1].
TEST(AnimationSetParserTest, ErrorsNameTheFieldPath) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"clips": {"a": {}}})", "clips.a.length: missing"},
      {R"({"clips": {"a": {"length": 0}}})", "clips.a.length: must be above 0"},
      {R"({"clips": {"a": {"length": 1, "lenght": 2}}})", "clips.a.lenght: unknown field"},
      {R"({"clips": {"a": {"length": 1, "parts": {"P": {"rotation": [[0, [1, 2]]]}}}}})",
       "clips.a.parts.P.rotation[0]: expected [x, y, z]"},
      {R"({"clips": {"a": {"length": 1, "parts": {"P": {"scale": [[0.5, [1, 1, 1]],
          [0.2, [1, 1, 1]]]}}}}})",
       "clips.a.parts.P.scale[1]: times must be ascending"},
      {R"({"clips": {"a": {"length": 1, "parts": {"P": {"position": [[2, [0, 0, 0]]]}}}}})",
       "clips.a.parts.P.position[0]: time 2 is outside"},
      {R"({"clips": {"a": {"length": 1, "events": [{"time": 1.5, "operation": "X"}]}}})",
       "clips.a.events[0].time: outside"},
      {R"({"clips": {"a": {"length": 1, "events": [{"time": 0.5}]}}})",
       "clips.a.events[0].operation: missing"},
      {R"({"controllers": {"c": {"layers": [{"states": {"s": {"clip": "gone"}}}]}}})",
       "controllers.c.layers[0].states.s.clip: no clip named \"gone\""},
      {R"({"controllers": {"c": {"parameters": {"p": {"type": "string"}}, "layers": []}}})",
       "controllers.c.parameters.p.type: expected bool, int, float or trigger"},
      {R"({"controllers": {"c": {"parameters": {"p": {"type": "int", "default": 1.5}}}}})",
       "controllers.c.parameters.p.default: expected an integer"},
      {R"({"controllers": {"c": {"layers": [{"states": {"s": {}},
          "transitions": [{"from": "s", "to": "t"}]}]}}})",
       "controllers.c.layers[0].transitions[0].to: no state named \"t\""},
      {R"({"controllers": {"c": {"layers": [{"states": {"s": {}},
          "transitions": [{"from": "s", "to": "s", "when": [{"parameter": "q"}]}]}]}}})",
       "controllers.c.layers[0].transitions[0].when[0].parameter: no parameter named \"q\""},
      {R"({"controllers": {"c": {"parameters": {"b": {"type": "bool"}}, "layers": [{"states":
          {"s": {}}, "transitions": [{"from": "any", "to": "s", "when": [{"parameter": "b",
          "greater": true}]}]}]}}})",
       "when[0].greater: a bool takes equals"},
      {R"({"controllers": {"c": {"parameters": {"t": {"type": "trigger"}}, "layers": [{"states":
          {"s": {}}, "transitions": [{"from": "any", "to": "s", "when": [{"parameter": "t",
          "equals": 1}]}]}]}}})",
       "when[0]: a trigger takes no equals"},
      {R"({"controllers": {"c": {"layers": [{"states": {"s": {"speed": -1}}}]}}})",
       "controllers.c.layers[0].states.s.speed: must not be negative"},
      {R"({"controllers": {"v": {"like": "gone"}}})",
       "controllers.v.like: no plain controller named \"gone\""},
      {R"({"controllers": {"c": {"layers": [{"states": {"s": {}}}]}, "v": {"like": "c"},
          "w": {"like": "v"}}})",
       "controllers.w.like: no plain controller named \"v\""},
      {R"({"controllers": {"c": {"layers": [{"states": {"s": {}}}]},
          "v": {"like": "c", "layers": []}}})",
       "controllers.v.layers: unknown field"},
      {R"({"clips": {"a": {"length": 1}}, "controllers": {"c": {"layers": [{"states":
          {"s": {"clip": "a"}}}]}, "v": {"like": "c", "clips": {"a": "gone"}}}})",
       "controllers.v.clips.a: no clip named \"gone\""},
      {R"({"clips": {"a": {"length": 1}, "b": {"length": 1}}, "controllers": {"c": {"layers":
          [{"states": {"s": {"clip": "a"}}}]}, "v": {"like": "c", "clips": {"b": "a"}}}})",
       "controllers.v.clips.b: \"c\" plays no clip named \"b\""},
  };
  // A new parser for each text keeps an earlier error from satisfying a later case.
  for (const Case& c : cases) {
    AnimationSetParser parser;
    EXPECT_FALSE(parser.Parse(nlohmann::json::parse(c.json))) << c.json;
    // A substring is enough, so a message may carry more before or after it. The two trigger and
    // bool cases rely on this and give just the tail of the path.
    EXPECT_NE(parser.error().find(c.expected), std::string::npos)
        << "got: " << parser.error() << "\nwanted: " << c.expected;
  }
}

// The JSON library keeps object keys sorted, so "alpha" comes before the "base" it refers to. The
// parser therefore cannot count on having met the base controller first.
TEST(AnimationSetParserTest, VariantPlaysItsOwnClipsAndKeepsTheRest) {
  // The base plays clip "low" in two layers; the variant swaps it for "high" in both.
  const auto set = AnimationSetParser().Parse(nlohmann::json::parse(R"({
    "clips": {"low": {"length": 1, "parts": {"P": {"position": [[0, [0, 1, 0]]]}}},
              "high": {"length": 1, "parts": {"P": {"position": [[0, [0, 2, 0]]]}}}},
    "controllers": {
      "alpha": {"like": "base", "clips": {"low": "high"}},
      "base": {"parameters": {"go": {"type": "bool"}},
               "layers": [{"states": {"idle": {}, "run": {"clip": "low"}},
                           "transitions": [{"from": "idle", "to": "run",
                                            "when": [{"parameter": "go", "equals": true}]}]},
                          {"states": {"lean": {"clip": "low", "speed": 2}}}]}}})"));
  ASSERT_TRUE(set);
  // The animators need a shared set, so this one is copied; the original stays available for the
  // checks below.
  const auto shared = std::make_shared<const AnimationSet>(*set);
  const ControllerDefinition& variant = set->controllers.at("alpha");
  EXPECT_EQ(variant.name, "alpha");
  EXPECT_EQ(variant.layers[0].states[1].clip, "high");
  EXPECT_EQ(variant.layers[1].states[0].clip, "high");
  // The swap replaces the clip name and leaves the state's other settings, here the speed, as the
  // base has them.
  EXPECT_EQ(variant.layers[1].states[0].speed, 2.0f);
  // The variant must work on its own copy of the layers: the base still plays "low" after the
  // swap.
  EXPECT_EQ(set->controllers.at("base").layers[0].states[1].clip, "low");
  // Both layers play the same clip once "run" is entered, so the height is 1 for the base and 2
  // for the variant whatever the blend between the layers.
  for (const auto& [name, height] : {std::pair{"base", 1.0f}, std::pair{"alpha", 2.0f}}) {
    Animator animator = Animator::Create(shared, name).value();
    ASSERT_TRUE(animator.SetBool("go", true)) << name;
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "run") << name;
    EXPECT_FLOAT_EQ(animator.PartPose("P")->position.y, height) << name;
  }
}

TEST(AnimationSetParserTest, FileErrorsStartWithThePath) {
  AnimationSetParser parser;
  EXPECT_FALSE(parser.Load("no/such/file.json"));
  EXPECT_NE(parser.error().find("no/such/file.json"), std::string::npos);
}

// Goes through the folder itself, so a newly added JSON file is covered without a change here.
TEST(AnimationDataTest, EveryFileParses) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(FL_SOURCE_DIR) / "data/animations")) {
    if (entry.path().extension() != ".json") continue;
    AnimationSetParser parser;
    EXPECT_TRUE(parser.Load(entry.path())) << parser.error();
    ++files;
  }
  // Without this, a folder with no JSON files would pass, since the loop would check nothing.
  EXPECT_GT(files, 0);
}

// Loads a set by its file name under data/animations. The parser's message is recorded before the
// value is taken, so a broken file is reported with its reason.
std::shared_ptr<const AnimationSet> LoadData(const char* name) {
  AnimationSetParser parser;
  auto set = parser.Load(std::filesystem::path(FL_SOURCE_DIR) / "data/animations" / name);
  EXPECT_TRUE(set) << parser.error();
  return std::make_shared<const AnimationSet>(std::move(set).value());
}

TEST(AnimationDataTest, SoldierReachesEachDeathAndPlaysTheHitOnLayerOne) {
  const auto set = LoadData("soldier.json");
  const char* deaths[] = {"death_fall_back", "death_fall_forward", "death_spin",
                          "death_kneel_collapse"};
  // Runs over all controllers in the file, so variants must reach the same states as the
  // controller they are based on.
  for (const auto& [name, unused] : set->controllers) {
    for (int index = 1; index <= 4; ++index) {
      // A fresh soldier for each index, because the previous one has already entered a death
      // state.
      Animator soldier = Animator::Create(set, name).value();
      // Death has to interrupt shooting too, so the soldier is brought into "shoot" before it is
      // killed.
      soldier.SetBool("shooting", true);
      soldier.Advance(0.5f);
      EXPECT_EQ(soldier.CurrentState(0), "shoot") << name;
      // The index and the flag are both set before the next Advance, so they are seen together
      // when the transition is chosen. Index 1 leads to the first name in the list, index 4 to the
      // last.
      soldier.SetInt("deathindex", index);
      soldier.SetBool("dead", true);
      soldier.Advance(0.1f);
      EXPECT_EQ(soldier.CurrentState(0), deaths[index - 1]) << name;
    }
  }
  Animator soldier = Animator::Create(set, "soldier").value();
  ASSERT_TRUE(soldier.Play("infantry_take_damage", 1));
  soldier.Advance(0.5f);
  // A step of zero length is needed: conditions are tested before time moves, so the advance that
  // reaches the clip's end does not yet leave the state.
  soldier.Advance(0.0f);
  EXPECT_EQ(soldier.CurrentState(1), "none");  // back after the hit clip ends
}

TEST(AnimationDataTest, WaveBannerEventFiresOnceAtTheEndOfThePop) {
  Animator banner = Animator::Create(LoadData("banner.json"), "wave_banner").value();
  // Without the trigger the banner must stay silent, however long it waits.
  EXPECT_TRUE(banner.Advance(5.0f).empty());
  banner.SetTrigger("NextWave");
  std::vector<AnimationEvent> fired;
  // 300 frames of a sixtieth make five seconds. Events are returned by the advance that crosses
  // them, so they are gathered over all frames; a repeat in a later frame would raise the count
  // above one.
  for (int frame = 0; frame < 300; ++frame) {
    for (const AnimationEvent& event : banner.Advance(1.0f / 60.0f)) fired.push_back(event);
  }
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired.front().operation, "TriggerNextWave");
  EXPECT_EQ(banner.CurrentState(0), "hidden");
}

// At 10 frames per second a frame lasts 0.1 s. The steps add up to 0, 0.1, 0.25 and 0.35 s, which
// select entries 0, 1, 2 and then 0 again after the wrap, giving frames 4, 5, 6 and 4.
TEST(VertexAnimationPlayerTest, StepsFramesAtItsRateAndStopsWhileFrozen) {
  VertexAnimationPlayer looping({4, 5, 6}, 10.0f);
  VertexAnimationPlayer once({4, 5, 6}, 10.0f, /*looping=*/false);
  const std::pair<float, int> steps[] = {{0.0f, 4}, {0.1f, 5}, {0.15f, 6}, {0.1f, 4}};
  for (const auto& [dt, frame] : steps) {
    looping.Advance(dt);
    EXPECT_EQ(looping.CurrentFrame(), frame);
  }
  // One second would be ten frames on; a player that does not loop stays on its last frame and
  // reports that it has finished.
  once.Advance(1.0f);
  EXPECT_EQ(once.CurrentFrame(), 6);
  EXPECT_TRUE(once.finished());

  // The flag is static and stops all players, so it is cleared right after the step. Unfrozen,
  // this 0.1 s would have moved the looping player from frame 4 to frame 5.
  VertexAnimationPlayer::freeze_all = true;
  looping.Advance(0.1f);
  VertexAnimationPlayer::freeze_all = false;
  EXPECT_EQ(looping.CurrentFrame(), 4);
  // With no frames to show the result is -1, which a caller must not use as an index.
  EXPECT_EQ(VertexAnimationPlayer({}, 10.0f).CurrentFrame(), -1);
}

}  // namespace
}  // namespace fl
