/*
 * These tests run the input service inside a World and read the results through the static Input
 * functions. Scripts and an event pump are handed to the service beforehand; each World::Frame
 * then feeds it what is due, so a query reflects the frame just run.
 */
#include "platform/input/input_service.h"
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace fl {
namespace {

constexpr float kDt = 0.1f;

struct PointerFrame {
  bool pressed;
  bool released;
  bool held;
};

TEST(InputServiceTest, ScriptDrivesThePointerFrameByFrame) {
  World world;
  InputScript script;
  script.TouchDown(0.1, 3, {200, 100}).TouchUp(0.3, 3, {210, 100});
  world.Service<InputService>().PlayScript(script);
  // One row per frame, at script times 0, 0.1, 0.2 and 0.3. The press falls in the second and the
  // release in the fourth, where the pointer no longer counts as held.
  const PointerFrame expected[] = {
      {false, false, false}, {true, false, true}, {false, false, true}, {false, true, false}};
  for (const PointerFrame& frame : expected) {
    world.Frame(kDt);
    EXPECT_EQ(Input::PointerPressedThisFrame(), frame.pressed) << world.clock().frame;
    EXPECT_EQ(Input::PointerReleasedThisFrame(), frame.released) << world.clock().frame;
    EXPECT_EQ(Input::PointerHeld(), frame.held) << world.clock().frame;
  }
  EXPECT_EQ(Input::PointerPosition(), Vec2(210, 100));
  EXPECT_TRUE(world.Service<InputService>().script_finished());
}

// The autoplayer taps through scripts of its own while a --input script is still playing.
TEST(InputServiceTest, AScriptStartedLaterPlaysBesideTheOneUnderWay) {
  World world;
  InputService& input = world.Service<InputService>();
  input.PlayScript(InputScript().KeyDown(0.25, "Escape"));
  world.Frame(kDt);
  // Its time counts from its own start, so Space is due in the very next frame, while Escape waits
  // until the fourth frame, the first at or past 0.25 s.
  input.PlayScript(InputScript().KeyDown(0.0, "Space"));
  world.Frame(kDt);
  EXPECT_TRUE(Input::KeyDown("Space"));
  EXPECT_FALSE(input.script_finished());
  world.Frame(kDt);
  world.Frame(kDt);
  EXPECT_TRUE(Input::KeyDown("Escape"));
  EXPECT_TRUE(input.script_finished());
}

// Events the window pumps in a frame are read in that frame, not cleared by its start.
TEST(InputServiceTest, PumpedEventsSurviveTheStartOfTheirFrame) {
  World world;
  bool pump_escape = true;
  world.Service<InputService>().SetEventPump([&pump_escape](InputState& state) {
    if (pump_escape) state.OnKeyDown("AC Back");
    // Sends the key once only; with no key-up to follow, Escape stays held in the second frame but
    // is no longer newly pressed.
    pump_escape = false;
  });
  world.Frame(kDt);
  EXPECT_TRUE(Input::KeyDown("Escape"));
  EXPECT_TRUE(Input::KeyHeld("escape"));
  world.Frame(kDt);
  EXPECT_FALSE(Input::KeyDown("Escape"));
  EXPECT_TRUE(Input::KeyHeld("Escape"));
}

TEST(InputServiceTest, ScriptFileErrorsNameTheFile) {
  World world;
  const std::string path = ::testing::TempDir() + "/bad_input_script.json";
  std::ofstream(path) << R"({"events": [{"time": 0, "type": "hop"}]})";
  // Returns the error as text. The unknown event type rejects the file, so nothing is left to play
  // and the script counts as finished.
  const std::string error = world.Service<InputService>().PlayScriptFile(path);
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(world.Service<InputService>().script_finished());
}

}  // namespace
}  // namespace fl
