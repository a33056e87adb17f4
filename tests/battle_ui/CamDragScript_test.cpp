/*
 * Feeds mouse, wheel and finger events to the camera control and checks how far the view scrolls,
 * glides and zooms. Events go into the input state through Feed and take effect in the frame run
 * by the following Step. The script sits on the camera object but scrolls by moving the focus
 * object along z, and zooms by changing the camera's field of view. Glides and static flags carry
 * over between loop passes, so the tests let them run out or reset them.
 */
#include "battle_ui/CamDragScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_ui_fixture.h"
#include "platform/input/input_state.h"

namespace battle_ui_test {
namespace {

constexpr fl::Vec2 kMiddle{960.0f, 540.0f};

class CamDragTest : public ::testing::Test {
 protected:
  CamDragTest() { drag_ = field_.camera->Add<CamDragScript>(); }

  // Presses the left mouse button (one finger) and holds it for one frame.
  void Press(fl::Vec2 at = kMiddle) {
    field_.Feed([at](fl::InputState& s) {
      s.OnMouseMove(at);
      // The second argument is the ctrl key: with true the same drag becomes a pinch.
      s.OnMouseDown(at, false);
    });
    field_.Step();
  }
  void MoveTo(fl::Vec2 at) {
    field_.Feed([at](fl::InputState& s) { s.OnMouseMove(at); });
    field_.Step();
  }
  void Release() {
    field_.Feed([](fl::InputState& s) { s.OnMouseUp(s.PointerPosition()); });
    // This step is already the first frame after the lift, so a position read after Release
    // includes any glide made in it.
    field_.Step();
  }
  // Swipes `frames` frames of `dx` pixels each and lifts the finger; the z after each frame.
  std::vector<float> Swipe(float dx, int frames) {
    std::vector<float> z;
    fl::Vec2 at = kMiddle;
    Press(at);
    for (int i = 0; i < frames; ++i) {
      at.x += dx;
      MoveTo(at);
      z.push_back(field_.focus_z());
    }
    Release();
    return z;
  }

  BattleField field_;
  CamDragScript* drag_;
};

// The expected distance is pixels × field of view / 3750: 10 × 30 / 3750 = 0.08, and half of that
// at 15 degrees. A jump of 500 pixels is cut to 100, giving 0.8.
TEST_F(CamDragTest, OneFrameOfDragMovesTheFocusByTheViewScaledAndCappedDistance) {
  struct Case {
    float fov, dx, expected_dz;
  } cases[] = {
      {30.0f, 10.0f, 0.08f}, {30.0f, -10.0f, -0.08f}, {15.0f, 10.0f, 0.04f},
      {30.0f, 500.0f, 0.8f}, {30.0f, -500.0f, -0.8f},  // a jump counts as 100 pixels
      {30.0f, 100.0f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fov " << c.fov << ", dx " << c.dx);
    // Near the middle of the allowed range, so a move of 0.8 in either direction stays clear of
    // the clamp.
    field_.focus->set_position({0.0f, 0.0f, 28.0f});
    field_.camera->Get<fl::Camera>()->field_of_view = c.fov;
    Press();
    // Taken after the press frame, so the difference covers the single frame of movement.
    const float before = field_.focus_z();
    MoveTo(kMiddle + fl::Vec2(c.dx, 0.0f));
    EXPECT_NEAR(field_.focus_z() - before, c.expected_dz, 1e-5f);
    Release();
    field_.Step(300);  // any glide runs out
  }
}

TEST_F(CamDragTest, ALiftedSwipeGlidesOnInItsDirectionSlowingUntilItStops) {
  for (const float dx : {20.0f, -20.0f}) {
    SCOPED_TRACE(dx);
    // Far enough from the end it heads for, so the clamp does not cut the glide short.
    field_.focus->set_position({0.0f, 0.0f, dx > 0.0f ? 20.0f : 36.9f});
    // Thirty frames of 20 pixels scroll 30 × 0.16 = 4.8 units. Starting from 20 the focus reaches
    // about 24.8, and the glide of about 2.5 still ends well short of 37.
    Swipe(dx, 30);
    // Multiplying by the sign makes progress positive in both directions, so one pair of checks
    // serves both swipes.
    const float sign = dx > 0.0f ? 1.0f : -1.0f;
    float previous = field_.focus_z();
    const float released_at = previous;
    // Larger than any real step, so the first comparison passes.
    float previous_step = 1e9f;
    for (int frame = 0; frame < 180; ++frame) {
      field_.Step();
      const float step = (field_.focus_z() - previous) * sign;
      EXPECT_GE(step, 0.0f) << "frame " << frame;
      EXPECT_LE(step, previous_step) << "frame " << frame;
      previous_step = step;
      previous = field_.focus_z();
    }
    // 20 pixels per sample glide about 20 × 0.25 / 2 units before the speed falls below 0.3.
    EXPECT_NEAR((previous - released_at) * sign, 2.5f, 0.3f);
    field_.Step();
    // Exact equality: after 180 frames one more frame may not add even a tiny movement.
    EXPECT_EQ(field_.focus_z(), previous) << "the glide has stopped";
  }
}

TEST_F(CamDragTest, TheFocusStaysBetweenTheEndsWhateverTheDragOrGlide) {
  for (const float dx : {60.0f, -60.0f}) {
    SCOPED_TRACE(dx);
    field_.focus->set_position({1.0f, 2.0f, 30.0f});
    // At 0.48 units a frame, 120 frames would cover 57.6, over three times the 17.3 between the
    // ends, so the clamp is reached in either direction.
    for (const float z : Swipe(dx, 120)) {
      EXPECT_GE(z, CamDragScript::kMinFocusZ);
      EXPECT_LE(z, CamDragScript::kMaxFocusZ);
    }
    for (int frame = 0; frame < 120; ++frame) {
      field_.Step();
      EXPECT_GE(field_.focus_z(), CamDragScript::kMinFocusZ);
      EXPECT_LE(field_.focus_z(), CamDragScript::kMaxFocusZ);
    }
    EXPECT_EQ(field_.focus_z(), dx > 0.0f ? 37.0f : 19.7f);
    // Scrolling and clamping change z alone; x and y keep the values set above.
    EXPECT_EQ(field_.focus->position().x, 1.0f);
    EXPECT_EQ(field_.focus->position().y, 2.0f);
  }
}

TEST_F(CamDragTest, PausedOrSwitchedOffNothingMovesButTheClampStillHolds) {
  for (const bool paused : {true, false}) {
    SCOPED_TRACE(paused ? "paused" : "controls off");
    field_.focus->set_position({0.0f, 0.0f, 28.0f});
    // Leaves a glide under way, so the idle frames below also show that a pause or switched-off
    // controls halt it.
    Swipe(20.0f, 5);
    gamecontrols::paused = paused;
    // One loop variable drives both flags: first the game is paused with the controls on, then it
    // runs with them off.
    drag_->_CamControlsActive = paused;
    const float z = field_.focus_z();
    field_.Step(30);
    Swipe(20.0f, 10);
    field_.Feed([](fl::InputState& s) { s.OnMouseWheel(3.0f); });
    field_.Step();
    EXPECT_EQ(field_.focus_z(), z);
    EXPECT_EQ(field_.field_of_view(), 30.0f);
    // Puts the focus past the end from outside; it must come back to 37 although input is ignored.
    field_.focus->set_position({0.0f, 0.0f, 50.0f});
    field_.Step();
    EXPECT_EQ(field_.focus_z(), 37.0f);
    // The pause flag is static and would otherwise hold in later tests. The steps after it let the
    // leftover glide finish before the next pass.
    gamecontrols::paused = false;
    drag_->_CamControlsActive = true;
    field_.Step(300);
  }
}

TEST_F(CamDragTest, TwoFingersPinchTheViewBetweenElevenAndThirtyDegrees) {
  // Spreading two fingers by 100 pixels in one frame narrows the view by 100 × frame time.
  field_.Feed([](fl::InputState& s) {
    s.OnFingerDown(0, {800.0f, 540.0f});
    s.OnFingerDown(1, {1100.0f, 540.0f});
  });
  field_.Step();
  // Set after the frame in which the fingers land, so the change measured below comes from the
  // spreading alone, from 300 to 400 pixels.
  field_.camera->Get<fl::Camera>()->field_of_view = 20.0f;
  field_.Feed([](fl::InputState& s) {
    s.OnFingerMove(0, {750.0f, 540.0f});
    s.OnFingerMove(1, {1150.0f, 540.0f});
  });
  field_.Step();
  EXPECT_NEAR(field_.field_of_view(), 20.0f - 100.0f * kFrame, 1e-4f);
  // Far apart and back: the view stops at each limit.
  field_.Feed([](fl::InputState& s) {
    s.OnFingerMove(0, {0.0f, 540.0f});
    s.OnFingerMove(1, {1920.0f, 540.0f});
  });
  field_.Step();
  field_.Feed([](fl::InputState& s) {
    s.OnFingerMove(0, {100.0f, 540.0f});
    s.OnFingerMove(1, {1820.0f, 540.0f});
  });
  field_.Step();
  // Spreading from 400 to 1920 pixels would narrow the view by over 25 degrees, so it stops at 11.
  // Closing by 200 pixels then widens from there, which shows the excess is not remembered.
  EXPECT_EQ(field_.field_of_view(), 11.0f + 200.0f * kFrame) << "from 11 it widens again";
  field_.Feed([](fl::InputState& s) {
    s.OnFingerMove(0, {960.0f, 540.0f});
    s.OnFingerMove(1, {961.0f, 540.0f});
  });
  field_.Step();
  // Closing by 1719 pixels would add over 28 degrees, so the view stops at 30.
  EXPECT_EQ(field_.field_of_view(), 30.0f);
}

TEST_F(CamDragTest, TheWheelAndCtrlDragPinchLikeTwoFingers) {
  for (int notch = 0; notch < 200; ++notch) {
    field_.Feed([](fl::InputState& s) { s.OnMouseWheel(1.0f); });
    field_.Step();
  }
  EXPECT_EQ(field_.field_of_view(), 11.0f) << "wheel away from the user zooms in";
  for (int notch = 0; notch < 200; ++notch) {
    field_.Feed([](fl::InputState& s) { s.OnMouseWheel(-1.0f); });
    field_.Step();
  }
  EXPECT_EQ(field_.field_of_view(), 30.0f);

  const float z = field_.focus_z();
  field_.Feed([](fl::InputState& s) {
    s.OnMouseMove(kMiddle);
    s.OnMouseDown(kMiddle, true);
  });
  field_.Step();
  for (int frame = 1; frame <= 20; ++frame) {
    field_.Feed(
        [frame](fl::InputState& s) { s.OnMouseMove(kMiddle + fl::Vec2(20.0f * frame, 0)); });
    field_.Step();
  }
  // The drag starts with the view at its widest, so zooming in is the one change that can show.
  EXPECT_LT(field_.field_of_view(), 30.0f) << "ctrl + drag outward zooms in";
  EXPECT_EQ(field_.focus_z(), z) << "a pinch does not scroll";
}

TEST_F(CamDragTest, AfterAPinchTheRemainingFingerScrollsOnlyOnceItHasStayedAlone) {
  field_.Feed([](fl::InputState& s) {
    // Finger 0 stays down throughout; it is the one left to scroll once the other lifts.
    s.OnFingerDown(0, kMiddle);
    s.OnFingerDown(1, {1300.0f, 540.0f});
  });
  field_.Step();
  field_.Feed([](fl::InputState& s) { s.OnFingerUp(1, {1300.0f, 540.0f}); });
  field_.Step();
  // The lift frame still counts two fingers; more than 0.08 s alone are five frames at 60
  // per second, and the drag works again from the sixth.
  fl::Vec2 at = kMiddle;
  std::vector<bool> moved;
  for (int frame = 0; frame < 8; ++frame) {
    const float z = field_.focus_z();
    at.x += 10.0f;
    field_.Feed([at](fl::InputState& s) { s.OnFingerMove(0, at); });
    field_.Step();
    // One entry per frame, so a mismatch shows in which frame the drag came back too early or too
    // late.
    moved.push_back(field_.focus_z() != z);
  }
  EXPECT_EQ(moved, (std::vector<bool>{false, false, false, false, false, true, true, true}));
}

}  // namespace
}  // namespace battle_ui_test
