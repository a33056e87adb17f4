/*
 * These tests exercise the input layer without a World: they open a frame on an InputState, feed
 * it events and read touches, pointer, keys and axes. Events come either from direct calls or from
 * an InputScriptPlayer, which turns the script events due by a given time into such calls.
 * BeginFrame has to come before the events of its frame, since it retires finished touches and
 * one-frame edges. The parser and writer tests cover the JSON form of scripts, and a recording
 * ties the two together by being read back and compared.
 */
#include "platform/input/input_script_parser.h"
#include "platform/input/input_script_player.h"
#include "platform/input/input_script_writer.h"
#include "platform/input/input_state.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

constexpr float kDt = 0.1f;

// What one finger must look like after a single frame, with delta measured from its position in
// the frame before.
struct Expected {
  TouchPhase phase;
  glm::vec2 position;
  glm::vec2 delta;
};

// Plays the script at kDt per frame and checks the given finger frame by frame.
void ExpectFinger(InputScript script, std::int64_t finger, const std::vector<Expected>& frames) {
  // The player gets a 1000 by 500 screen, which matters only to scripts in screen units. It takes
  // over the script, passed by value for that purpose.
  InputState input;
  InputScriptPlayer player(std::move(script), glm::vec2(1000.0f, 500.0f));
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    input.BeginFrame(kDt);
    // Frame 0 is fed at time 0, so events at time 0 show up in the first expected row.
    player.Feed(static_cast<double>(frame) * kDt, input);
    const Touch* touch = input.FindTouch(finger);
    // Ends this helper at the first missing touch, before the pointer is used; the calling test
    // itself carries on.
    ASSERT_NE(touch, nullptr) << "frame " << frame;
    EXPECT_EQ(touch->phase, frames[frame].phase) << "frame " << frame;
    EXPECT_EQ(touch->position, frames[frame].position) << "frame " << frame;
    EXPECT_EQ(touch->delta, frames[frame].delta) << "frame " << frame;
  }
  // One frame beyond the list: a lifted finger is still visible in the frame in which it ends and
  // must be gone in the next, with nothing left in the script.
  input.BeginFrame(kDt);
  player.Feed(static_cast<double>(frames.size()) * kDt, input);
  EXPECT_EQ(input.FindTouch(finger), nullptr);
  EXPECT_TRUE(player.finished());
}

float Distance(const Touch& a, const Touch& b) {
  return glm::distance(a.position, b.position);
}
// Taking each delta away from its position gives where the fingers were one frame earlier.
// Comparing this with Distance tells how far a pinch opened in the current frame.
float DistanceBefore(const Touch& a, const Touch& b) {
  return glm::distance(a.position - a.delta, b.position - b.delta);
}

TEST(InputScriptTest, FingerDragGivesPhasesAndDeltasFrameByFrame) {
  InputScript script;
  // Covers 200 pixels in 0.4 s, so each 0.1 s frame moves the finger by 50. The last step and the
  // lift fall in the same frame, which is why the ended touch still has a delta.
  script.Drag(0.0, {100, 200}, {300, 200}, 0.4, /*finger=*/3);
  ExpectFinger(script, 3,
               {{TouchPhase::kBegan, {100, 200}, {0, 0}},
                {TouchPhase::kMoved, {150, 200}, {50, 0}},
                {TouchPhase::kMoved, {200, 200}, {50, 0}},
                {TouchPhase::kMoved, {250, 200}, {50, 0}},
                {TouchPhase::kEnded, {300, 200}, {50, 0}}});
}

TEST(InputScriptTest, MouseDragInScreenUnitsIsTheMouseFinger) {
  InputScript script;
  script.units = ScriptUnits::kScreen;
  // With no finger given, the drag belongs to the mouse. Screen units are fractions of the 1000 by
  // 500 screen: (0.1, 0.5) becomes (100, 250) and (0.3, 0.5) becomes (300, 250). The drag lasts a
  // single frame, so it goes from began to ended with no moved phase between.
  script.Drag(0.0, {0.1f, 0.5f}, {0.3f, 0.5f}, 0.1);
  ExpectFinger(
      script, InputState::kMouseFinger,
      {{TouchPhase::kBegan, {100, 250}, {0, 0}}, {TouchPhase::kEnded, {300, 250}, {200, 0}}});
}

TEST(InputScriptTest, TwoFingerPinchSpreadsFrameByFrame) {
  InputScript script;
  // Both drags start at time 0 and run side by side. Each finger moves 50 pixels outward per
  // frame, so the gap grows by 100: from 100 to 200 to 300.
  script.Drag(0.0, {400, 300}, {300, 300}, 0.2, 0).Drag(0.0, {500, 300}, {600, 300}, 0.2, 1);
  InputState input;
  InputScriptPlayer player(script, glm::vec2(1000.0f, 500.0f));
  const float expected_now[] = {100.0f, 200.0f, 300.0f};
  for (int frame = 0; frame < 3; ++frame) {
    input.BeginFrame(kDt);
    player.Feed(frame * kDt, input);
    ASSERT_EQ(input.TouchCount(), 2) << "frame " << frame;
    const Touch& a = input.touches()[0];
    const Touch& b = input.touches()[1];
    EXPECT_FLOAT_EQ(Distance(a, b), expected_now[frame]) << "frame " << frame;
    // In the first frame the deltas are zero, so the earlier distance equals the present one, 100.
    EXPECT_FLOAT_EQ(DistanceBefore(a, b), frame == 0 ? 100.0f : expected_now[frame - 1]);
  }
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kEnded);
  EXPECT_TRUE(input.PointerReleased());  // finger 0 was the primary pointer
}

TEST(InputStateTest, WheelMakesAPinchAroundThePointerWhileItTurns) {
  InputState input;
  input.BeginFrame(kDt);
  input.OnMouseMove({500, 250});
  // A turn of 1 opens the pair of fingers from 200 to 240 pixels, 40 per unit. The touches carry
  // that change as a delta already in the frame in which they begin.
  input.OnMouseWheel(1.0f);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kBegan);
  EXPECT_FLOAT_EQ(DistanceBefore(input.touches()[0], input.touches()[1]), 200.0f);
  EXPECT_FLOAT_EQ(Distance(input.touches()[0], input.touches()[1]), 240.0f);
  EXPECT_FLOAT_EQ(input.Axis("Mouse ScrollWheel"), 0.1f);
  EXPECT_FALSE(input.PointerPressed());  // the synthetic fingers are not a tap

  input.BeginFrame(kDt);
  // Turning back by 2 takes 80 off the current 240 and leaves 160; the distance carries on from
  // the last frame and does not restart at 200.
  input.OnMouseWheel(-2.0f);  // turning on continues the same pinch
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::kMoved);
  EXPECT_FLOAT_EQ(Distance(input.touches()[0], input.touches()[1]), 160.0f);

  input.BeginFrame(kDt);  // no turn: the pinch ends without moving
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kEnded);
  EXPECT_EQ(input.touches()[0].delta, glm::vec2(0.0f));
  EXPECT_EQ(input.Axis("Mouse ScrollWheel"), 0.0f);
  // The ended fingers stayed readable for one frame and are dropped here.
  input.BeginFrame(kDt);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputStateTest, CtrlDragMirrorsASecondFingerAroundThePress) {
  InputState input;
  input.BeginFrame(kDt);
  // The press point becomes the centre of the mirror. With the mouse at (550, 320), the second
  // finger is at 2 * 500 - 550 = 450 and 2 * 300 - 320 = 280.
  input.OnMouseDown({500, 300}, /*ctrl_held=*/true);
  ASSERT_EQ(input.TouchCount(), 2);
  input.BeginFrame(kDt);
  input.OnMouseMove({550, 320});
  EXPECT_EQ(input.touches()[0].position, glm::vec2(550, 320));
  EXPECT_EQ(input.touches()[1].position, glm::vec2(450, 280));
  EXPECT_EQ(input.touches()[1].delta, glm::vec2(-50, -20));
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::kMoved);
  input.BeginFrame(kDt);
  // The release has a position of its own: both fingers first move to it and its mirror image, and
  // both end in this frame.
  input.OnMouseUp({600, 300});
  EXPECT_EQ(input.touches()[1].position, glm::vec2(400, 300));
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kEnded);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::kEnded);
}

TEST(InputStateTest, MultiTouchOffCountsOnlyTheFirstFinger) {
  InputState input;
  input.SetMultiTouch(false);
  input.BeginFrame(kDt);
  input.OnFingerDown(1, {10, 10});
  // A second finger that lands while one is down is ignored until it lifts, even if the first goes
  // up earlier. Otherwise a touch would appear halfway through its movement.
  input.OnFingerDown(2, {20, 20});
  EXPECT_EQ(input.TouchCount(), 1);
  input.BeginFrame(kDt);
  input.OnFingerUp(1, {10, 10});
  input.OnFingerMove(2, {30, 30});  // still ignored after the first lifted
  EXPECT_EQ(input.FindTouch(2), nullptr);
  input.BeginFrame(kDt);
  input.OnFingerUp(2, {30, 30});
  // Finger 1's ended touch is gone since the new frame began, and finger 2 has lifted, so finger 3
  // counts as the first.
  input.OnFingerDown(3, {40, 40});
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_NE(input.FindTouch(3), nullptr);

  input.SetMultiTouch(true);
  input.OnFingerDown(4, {50, 50});
  EXPECT_EQ(input.TouchCount(), 2);
  // Takes effect at once, in the middle of a frame, and drops finger 4.
  input.SetMultiTouch(false);  // switching off keeps the first
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_NE(input.FindTouch(3), nullptr);
}

TEST(InputStateTest, KeysReportEdgesAndTheBackButtonIsEscape) {
  InputState input;
  input.BeginFrame(kDt);
  // The back button is stored under the name Escape, and key names are matched without regard to
  // case, as the query for "escape" shows.
  input.OnKeyDown("AC Back");
  input.OnKeyDown("AC Back");  // repeat
  EXPECT_TRUE(input.KeyPressed("Escape"));
  EXPECT_TRUE(input.KeyHeld("escape"));
  // The pressed edge lasts for one frame while the held state carries on until the key goes up.
  input.BeginFrame(kDt);
  EXPECT_FALSE(input.KeyPressed("Escape"));
  EXPECT_TRUE(input.KeyHeld("Escape"));
  input.OnKeyUp("Escape");
  EXPECT_TRUE(input.KeyReleased("Escape"));
  EXPECT_FALSE(input.KeyHeld("Escape"));
  input.BeginFrame(kDt);
  EXPECT_FALSE(input.KeyReleased("Escape"));
}

TEST(InputStateTest, KeyAxesEaseTowardTheirTargetAndSnapOnReversal) {
  InputState input;
  input.BeginFrame(kDt);
  input.OnKeyDown("Right");
  // The axis has moved already in the frame of the press: 3 per second times 0.1 s gives 0.3.
  EXPECT_NEAR(input.Axis("Horizontal"), 0.3f, 1e-6f);
  input.BeginFrame(kDt);
  EXPECT_NEAR(input.Axis("Horizontal"), 0.6f, 1e-6f);
  input.OnKeyUp("Right");
  // A drives the same axis as the arrow keys, but the other way. The value stood at 0.6; it jumps
  // to 0 and takes one step of 0.3 from there, where easing alone would have given 0.3.
  input.OnKeyDown("A");
  EXPECT_NEAR(input.Axis("Horizontal"), -0.3f, 1e-6f);  // through 0 at once
  // Four frames would be enough; the others show that the axis stops at exactly -1 and does not
  // run past it.
  for (int frame = 0; frame < 10; ++frame) input.BeginFrame(kDt);
  EXPECT_EQ(input.Axis("Horizontal"), -1.0f);
  EXPECT_EQ(input.Axis("Vertical"), 0.0f);
}

TEST(InputStateTest, ClickPressesAndReleasesThePointerInOneFrame) {
  InputState input;
  InputScript script;
  script.Click(0.0, {120, 80});
  InputScriptPlayer player(script, glm::vec2(1000.0f, 500.0f));
  input.BeginFrame(kDt);
  player.Feed(0.0, input);
  // Press and release are kept as separate marks, so a click that begins and ends between two
  // frames is still seen, although the pointer is not held at the end.
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 80));
  // The axis gives a tenth of the distance moved: the pointer has not been moved before, so going
  // to x 120 gives 12.
  EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 12.0f);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kEnded);
}

TEST(InputScriptParserTest, ReadsEveryEventType) {
  const char* json = R"({"units": "screen", "events": [
    {"time": 0, "type": "touch_down", "id": 0, "position": [0.5, 0.5]},
    {"time": 0.1, "type": "touch_move", "id": 0, "position": [0.6, 0.5]},
    {"time": 0.2, "type": "touch_up", "id": 0, "position": [0.6, 0.5]},
    {"time": 0.3, "type": "pointer_move", "position": [0.1, 0.1]},
    {"time": 0.4, "type": "click", "position": [0.1, 0.1], "ctrl": true},
    {"time": 0.5, "type": "key_down", "key": "Escape"},
    {"time": 0.6, "type": "key_up", "key": "Escape"},
    {"time": 0.7, "type": "wheel", "amount": -1},
    {"time": 0.8, "type": "drag", "from": [0, 0], "to": [1, 1], "duration": 0.5, "id": 2}]})";
  InputScriptParser parser;
  // Parse takes JSON that is already read, so it judges only the script's structure. Here the list
  // holds nine events, one of each type, and the checks below pick the click at index 4 and the
  // drag at index 8.
  const std::optional<InputScript> script = parser.Parse(nlohmann::json::parse(json));
  ASSERT_TRUE(script) << parser.error();
  EXPECT_EQ(script->units, ScriptUnits::kScreen);
  ASSERT_EQ(script->events.size(), 9u);
  EXPECT_EQ(script->events[8].finger, 2);
  EXPECT_EQ(script->events[8].to, glm::vec2(1, 1));
  EXPECT_TRUE(script->events[4].ctrl);
}

TEST(InputScriptParserTest, ErrorsNameTheField) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Errors start with the path of the field, and events are numbered from zero. The cases cover
  // fields that are missing, of the wrong type or out of place. Some depend on other fields: a
  // wheel event takes no key, a drag with an id is a finger's and so takes no ctrl, and a click
  // takes either a position or a target.
  const Case cases[] = {
      {R"([])", "expected an object"},
      {R"({"event": []})", "event: unknown field"},
      {R"({"units": "inches", "events": []})", "units: expected \"pixels\" or \"screen\""},
      {R"({"events": [{"type": "wheel", "amount": 1}]})", "events[0].time: missing"},
      {R"({"events": [{"time": -1, "type": "wheel", "amount": 1}]})",
       "events[0].time: expected seconds"},
      {R"({"events": [{"time": 0, "type": "swipe"}]})", "events[0].type: unknown event type"},
      {R"({"events": [{"time": 0, "type": "touch_down", "position": [1, 2]}]})",
       "events[0].id: missing"},
      {R"({"events": [{"time": 0, "type": "touch_down", "id": -3, "position": [1, 2]}]})",
       "events[0].id: expected a whole number"},
      {R"({"events": [{"time": 0, "type": "pointer_move", "position": [1]}]})",
       "events[0].position: expected [x, y]"},
      {R"({"events": [{"time": 0, "type": "key_down", "key": ""}]})",
       "events[0].key: expected a key name"},
      {R"({"events": [{"time": 0, "type": "wheel", "amount": 1, "key": "A"}]})",
       "events[0].key: not a field of a wheel event"},
      {R"({"events": [{"time": 0, "type": "drag", "from": [0, 0], "to": [1, 1]}]})",
       "events[0].duration: missing"},
      {R"({"events": [{"time": 0, "type": "drag", "from": [0, 0], "to": [1, 1],
          "duration": 1, "id": 0, "ctrl": true}]})",
       "events[0].ctrl: only a mouse drag takes ctrl"},
      {R"({"events": [{"time": 0, "type": "click", "target": "A/B", "position": [1, 2]}]})",
       "events[0].target: give a position or a target, not both"},
      {R"({"events": [{"time": 0, "type": "click", "target": ""}]})",
       "events[0].target: expected an element's scene path"},
      {R"({"events": [{"time": 0, "type": "pointer_move", "target": "A/B"}]})",
       "events[0].target: not a field of a pointer_move event"},
      {R"({"screen": [640.5, 360], "events": []})", "screen: expected [width, height]"},
  };
  for (const Case& c : cases) {
    // A new parser for each case, so that the error text can only come from the script just
    // parsed.
    InputScriptParser parser;
    EXPECT_FALSE(parser.Parse(nlohmann::json::parse(c.json))) << c.json;
    EXPECT_NE(parser.error().find(c.expected), std::string::npos)
        << "got: " << parser.error() << "\nwanted: " << c.expected;
  }
  InputScriptParser parser;
  // Load takes a path, unlike Parse, and its error has to name the file that could not be read.
  EXPECT_FALSE(parser.Load("no/such/script.json"));
  EXPECT_NE(parser.error().find("no/such/script.json"), std::string::npos);
}

// What a run fed is written so that it reads back as the same script.
TEST(InputScriptWriterTest, ARecordingReadsBackAsTheSameEvents) {
  InputScript recorded;
  recorded.screen = glm::ivec2(640, 360);
  InputState input;
  // Each input call from here on is appended to recorded as an event. The state keeps the pointer,
  // so recorded is declared first and outlives it.
  input.RecordInto(&recorded);
  // In double arithmetic the sum is 0.30000000000000004, not 0.3. It survives the trip through
  // JSON only if times are written with enough digits, because they are compared exactly below.
  // The third used as a finger position tests the same for floats.
  input.SetRecordingTime(0.1 + 0.2);  // a sum of frame times, not a round number
  input.OnMouseMove({10.5f, 20.25f});
  input.OnMouseDown({10.5f, 20.25f}, true);
  input.OnMouseUp({11.0f, 21.0f});
  input.OnFingerDown(3, {1.0f / 3.0f, 5.0f});
  input.OnFingerMove(3, {2.0f, 5.0f});
  input.OnFingerUp(3, {2.0f, 6.0f});
  input.OnMouseWheel(-1.5f);
  input.OnKeyDown("Escape");
  input.OnKeyUp("Escape");
  // Nine calls have been made, so none may be dropped, merged or split while recording.
  ASSERT_EQ(recorded.events.size(), 9u);

  InputScriptParser parser;
  const std::optional<InputScript> read = parser.Parse(InputScriptToJson(recorded));
  ASSERT_TRUE(read) << parser.error();
  EXPECT_EQ(read->screen, recorded.screen);
  // Must hold before the loop, which uses the same index in both lists.
  ASSERT_EQ(read->events.size(), recorded.events.size());
  for (std::size_t i = 0; i < read->events.size(); ++i) {
    const ScriptedEvent& a = recorded.events[i];
    const ScriptedEvent& b = read->events[i];
    EXPECT_EQ(a.time, b.time) << i;
    EXPECT_EQ(a.action, b.action) << i;
    EXPECT_EQ(a.position, b.position) << i;
    EXPECT_EQ(a.finger, b.finger) << i;
    EXPECT_EQ(a.key, b.key) << i;
    EXPECT_EQ(a.amount, b.amount) << i;
    EXPECT_EQ(a.ctrl, b.ctrl) << i;
  }
}

// A target is looked up when its event is due; one that cannot be found stops the script.
TEST(InputScriptTest, TargetsAreTappedAtTheirCentreAndAMissingOneStopsTheScript) {
  InputScript script;
  script.ClickTarget(0.0, "Menu/Play").ClickTarget(0.1, "Menu/Gone").Click(0.2, {5.0f, 5.0f});
  InputScriptPlayer player(std::move(script), glm::vec2(1000.0f, 500.0f));
  // Stands in for the lookup of interface elements: it returns a point for a known path, or
  // nothing together with a reason, which the player puts after the quoted target in its error.
  const InputScriptPlayer::TargetLocator locate = [](const std::string& target,
                                                     std::string& why) -> std::optional<glm::vec2> {
    if (target == "Menu/Play") return glm::vec2(300.0f, 200.0f);
    why = "no interface element has this path";
    return std::nullopt;
  };
  InputState input;
  input.BeginFrame(kDt);
  player.Feed(0.0, input, locate);
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(300.0f, 200.0f));
  input.BeginFrame(kDt);
  // The target is missing, so the player reports an error and counts as finished although the
  // click at 0.2 has not been played.
  player.Feed(0.1, input, locate);
  EXPECT_TRUE(player.finished());
  EXPECT_NE(player.error().find("\"Menu/Gone\": no interface element"), std::string::npos)
      << player.error();
  input.BeginFrame(kDt);
  // The later click at (5, 5) would have moved the pointer, so an unchanged position shows that
  // feeding a stopped player does nothing.
  player.Feed(0.2, input, locate);
  EXPECT_EQ(input.PointerPosition(), glm::vec2(300.0f, 200.0f));  // the rest never played
}

}  // namespace
}  // namespace fl
