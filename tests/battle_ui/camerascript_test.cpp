/*
 * Presses, slides and lifts fingers on two scroll zones and checks what that does to the focus
 * object, the zones' images and the tutorial counter. Finger events are queued and delivered at
 * the start of the next frame, so Down and Up each run one frame, which belongs to the time
 * measured. Both zones work from one static hold, camerapressed and pressedleft. The focus is kept
 * between 19.7 and 37, so tests that measure scrolling place it first.
 */
#include "battle_ui/camerascript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/CamDragScript.h"
#include "battle_ui_fixture.h"
#include "platform/input/input_state.h"

namespace battle_ui_test {
namespace {

constexpr fl::Vec2 kOnLeft{100.0f, 540.0f};
constexpr fl::Vec2 kOnRight{1820.0f, 540.0f};

class ZoneTest : public ::testing::Test {
 protected:
  ZoneTest() {
    field_.camera->Add<CamDragScript>();  // keeps the focus on the field
    left_ = Zone("LeftZone", {0.0f, 0.0f}, true);
    right_ = Zone("RightZone", {1720.0f, 0.0f}, false);
  }

  camerascript* Zone(const char* name, fl::Vec2 corner, bool isleft) {
    auto* zone = field_.Panel(name, corner, {200.0f, 1080.0f})->Add<camerascript>();
    zone->fokus = field_.focus;
    zone->isleft = isleft;
    return zone;
  }
  void Down(std::int64_t finger, fl::Vec2 at) {
    field_.Feed([=](fl::InputState& s) { s.OnFingerDown(finger, at); });
    field_.Step();
  }
  void Up(std::int64_t finger, fl::Vec2 at) {
    field_.Feed([=](fl::InputState& s) { s.OnFingerUp(finger, at); });
    field_.Step();
  }
  void Tap(fl::Vec2 at) {
    Down(0, at);
    Up(0, at);
  }
  // The value can run slightly past 0 or 1 in its last frame of fading, so finished fades are
  // compared with <= and >= rather than for equality.
  static float Opacity(const camerascript* zone) { return zone->fadeimg->color.a; }

  BattleField field_;
  camerascript* left_;
  camerascript* right_;
};

TEST_F(ZoneTest, HoldingAZoneScrollsTowardsItsEndAndLightsItWhileTheOtherStaysDark) {
  struct Case {
    fl::Vec2 at;
    float dz_per_second;
  } cases[] = {{kOnLeft, 6.75f}, {kOnRight, -6.75f}};
  for (const Case& c : cases) {
    field_.focus->set_position({0.0f, 0.0f, 28.0f});
    Down(0, c.at);  // the press already scrolls in its own frame
    field_.Step(29);
    // 30 frames are 0.5 s, a move of 3.375: from 28 to 31.375 on the left and 24.625 on the right,
    // both clear of the field's ends.
    EXPECT_NEAR(field_.focus_z(), 28.0f + 30.0f * kFrame * c.dz_per_second, 1e-4f);
    const camerascript* held = c.dz_per_second > 0.0f ? left_ : right_;
    const camerascript* other = held == left_ ? right_ : left_;
    EXPECT_GE(Opacity(held), 1.0f);
    // The brightening may overshoot by less than one frame's worth, 8 / 60 or about 0.13.
    EXPECT_LT(Opacity(held), 1.0f + 8.0f * kFrame);
    EXPECT_LE(Opacity(other), 0.0f);
    Up(0, c.at);
    const float z = field_.focus_z();
    // With the frame run by Up this makes 7 frames, 7 × 10 / 60 = 1.17, enough to bring down an
    // image that had risen just past 1.
    field_.Step(6);
    EXPECT_EQ(field_.focus_z(), z);
    EXPECT_LE(Opacity(held), 0.0f) << "dims at 10 per second";
  }
}

TEST_F(ZoneTest, HeldNearAnEndTheZoneOvershootsWithinTheFrameAndTheClampBringsItBack) {
  field_.focus->set_position({0.0f, 0.0f, 36.99f});
  // One frame scrolls 6.75 / 60 = 0.1125, which would reach 37.1025, so an exact 37 shows that the
  // clamp ran after the zone in the same frame. On the right, 19.71 would become 19.5975 and must
  // read 19.7.
  Down(0, kOnLeft);
  EXPECT_EQ(field_.focus_z(), 37.0f);
  field_.Step(10);
  EXPECT_EQ(field_.focus_z(), 37.0f);
  Up(0, kOnLeft);
  field_.focus->set_position({0.0f, 0.0f, 19.71f});
  Down(0, kOnRight);
  EXPECT_EQ(field_.focus_z(), 19.7f);
}

TEST_F(ZoneTest, TheZonesShareOneHoldSoTouchingOneDimsTheOther) {
  field_.focus->set_position({0.0f, 0.0f, 28.0f});
  Down(0, kOnLeft);
  field_.Step(10);
  // Finger 0 is still down on the left zone; the later touch replaces the shared hold.
  Down(1, kOnRight);
  const float z = field_.focus_z();
  field_.Step(10);
  EXPECT_LT(field_.focus_z(), z) << "the right zone took over";
  EXPECT_LE(Opacity(left_), 0.0f);
  EXPECT_GE(Opacity(right_), 1.0f);
  // Lifting either finger ends the shared hold, even with the other still down.
  Up(1, kOnRight);
  const float released = field_.focus_z();
  field_.Step(10);
  EXPECT_EQ(field_.focus_z(), released);
}

TEST_F(ZoneTest, AFingerSlidingInHoldsTheZoneAndSlidingOutLetsGo) {
  field_.focus->set_position({0.0f, 0.0f, 28.0f});
  // Goes down between the zones, so the hold that follows can only come from sliding in.
  Down(0, {960.0f, 540.0f});
  field_.Feed([](fl::InputState& s) { s.OnFingerMove(0, kOnRight); });
  field_.Step();
  EXPECT_TRUE(camerascript::camerapressed);
  EXPECT_FALSE(camerascript::pressedleft);
  field_.Feed([](fl::InputState& s) { s.OnFingerMove(0, {960.0f, 540.0f}); });
  field_.Step();
  EXPECT_FALSE(camerascript::camerapressed);
}

TEST_F(ZoneTest, WhilePausedTheZonesNeitherScrollNorFade) {
  field_.focus->set_position({0.0f, 0.0f, 28.0f});
  // Starting halfway makes a fade in either direction visible; at 0 or 1 a finished fade would
  // look the same as none.
  left_->fadeimg->color.a = 0.5f;
  right_->fadeimg->color.a = 0.5f;
  gamecontrols::paused = true;
  Down(0, kOnLeft);
  field_.Step(10);
  EXPECT_EQ(field_.focus_z(), 28.0f);
  EXPECT_EQ(Opacity(left_), 0.5f);
  EXPECT_EQ(Opacity(right_), 0.5f);
}

TEST_F(ZoneTest, TheFirstTouchOfEachZoneInARunAdvancesTheTutorialOnce) {
  struct Case {
    std::vector<fl::Vec2> taps;
    int progress;
  } cases[] = {
      {{kOnLeft}, 1},
      {{kOnLeft, kOnLeft}, 1},
      {{kOnRight, kOnLeft}, 2},
      {{kOnRight, kOnLeft, kOnRight, kOnLeft}, 2},
  };
  // No TutorialManage object exists here, so the counter moves through the zones alone. Right then
  // left gives 1 + 1 = 2, and further taps find their zone's flag already set. The flags are
  // static and must be cleared for each case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.size());
    initscript::tutorialLeftPressed = false;
    initscript::tutorialRightPressed = false;
    TutorialManage::tutorialProgress = 0;
    for (fl::Vec2 at : c.taps) Tap(at);
    EXPECT_EQ(TutorialManage::tutorialProgress, c.progress);
  }
}

}  // namespace
}  // namespace battle_ui_test
