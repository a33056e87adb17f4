/*
 * Plays touches on the two scroll zones at the screen's edges and follows the tutorial through a
 * static progress counter and four hand objects, which are shown or hidden to match it. Starting
 * an unfinished tutorial sets the counter to 1; first touches of the zones and a long enough
 * scroll then raise it. The flags in initscript must be set before StartTutorial, which acts on
 * them at once.
 */
#include "battle_ui/TutorialManage.h"

#include <gtest/gtest.h>

#include <array>

#include "battle_ui/CamDragScript.h"
#include "battle_ui_fixture.h"
#include "platform/input/input_script.h"

namespace battle_ui_test {
namespace {

constexpr fl::Vec2 kOnLeft{100.0f, 540.0f};
constexpr fl::Vec2 kOnRight{1820.0f, 540.0f};

using Hands = std::array<bool, 4>;

// The constructor builds the zones and hidden hands but no tutorial, so each test can set the
// static flags first. BattleField has already reset those flags and the counter.
class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() {
    // The mission opens at the player's end of the field.
    field_.focus->set_position({0.0f, 0.0f, 37.0f});
    field_.camera->Add<CamDragScript>();
    for (bool left : {true, false}) {
      auto* zone = field_
                       .Panel(left ? "LeftZone" : "RightZone", {left ? 0.0f : 1720.0f, 0.0f},
                              {200.0f, 1080.0f})
                       ->Add<camerascript>();
      zone->fokus = field_.focus;
      zone->isleft = left;
    }
    for (int i = 0; i < 4; ++i) {
      hands_[i] = field_.world.CreateObject("Hand" + std::to_string(i + 1));
      hands_[i]->SetActive(false);
    }
  }

  void StartTutorial() {
    // The hands are assigned while the object is unfinished, because the tutorial already shows
    // some of them during FinishConstruction.
    fl::SceneObject* o = field_.world.CreateUnfinished("Tutorial", nullptr);
    auto* tutorial = o->Add<TutorialManage>();
    tutorial->tutorialRuka1 = hands_[0];
    tutorial->tutorialRuka2 = hands_[1];
    tutorial->tutorialRuka3 = hands_[2];
    tutorial->tutorialRuka4 = hands_[3];
    field_.world.FinishConstruction(*o);
  }
  Hands Shown() const {
    return {hands_[0]->active_self(), hands_[1]->active_self(), hands_[2]->active_self(),
            hands_[3]->active_self()};
  }
  // Plays a script to its end, with a few frames after it.
  void Play(fl::InputScript script) {
    auto& input = field_.world.Service<fl::InputService>();
    input.PlayScript(std::move(script));
    while (!input.script_finished()) field_.Step();
    field_.Step(3);
  }

  BattleField field_;
  std::array<fl::SceneObject*, 4> hands_{};
};

TEST_F(TutorialTest, StartingShowsTheScrollHandsOnlyWhileTheTutorialIsNotDone) {
  // Set to true so that the checks below prove the start clears them.
  initscript::tutorialLeftPressed = true;
  initscript::tutorialRightPressed = true;
  StartTutorial();
  EXPECT_EQ(TutorialManage::tutorialProgress, 1);
  EXPECT_FALSE(initscript::tutorialLeftPressed);
  EXPECT_FALSE(initscript::tutorialRightPressed);
  EXPECT_EQ(Shown(), (Hands{true, true, false, false}));

  // The first tutorial is not removed, so its hands and counter are put back by hand. The step
  // below runs it along with the second one, and neither may show a hand.
  for (auto* hand : hands_) hand->SetActive(false);
  TutorialManage::tutorialProgress = 0;
  initscript::playedtutorial = 1;
  StartTutorial();
  field_.Step();
  EXPECT_EQ(TutorialManage::tutorialProgress, 0);
  EXPECT_EQ(Shown(), (Hands{false, false, false, false}));
}

TEST_F(TutorialTest, EachLaterStepShowsItsOwnHand) {
  StartTutorial();
  // The counter is written directly, without touching a zone, so hands 1 and 2 stay on throughout.
  // Hand 3 belongs to step 3 alone and hand 4 to step 4 alone.
  struct Case {
    int progress;
    Hands shown;
  } cases[] = {
      {3, {true, true, true, false}},  // reached through the zones: the scroll hands stay
      {4, {true, true, false, true}},
      {5, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    TutorialManage::tutorialProgress = c.progress;
    field_.Step();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(TutorialTest, ScrollingFarEnoughFinishesTheScrollStepAndTheOtherZoneThenSkipsDeploying) {
  StartTutorial();
  fl::InputScript hold_right;
  // At 6.75 units per second, 0.6 s moves the focus from 37 to about 32.95, past the 33.8 checked
  // below. The counter goes from 1 to 2 for the first touch of this zone and to 3 for the distance
  // scrolled.
  hold_right.TouchDown(0.0, 0, kOnRight).TouchUp(0.6, 0, kOnRight);  // 4 units towards the enemy
  Play(hold_right);
  EXPECT_LT(field_.focus_z(), 33.8f);
  EXPECT_EQ(TutorialManage::tutorialProgress, 3);
  EXPECT_EQ(Shown(), (Hands{false, false, true, false}));

  fl::InputScript tap_left;
  // The left zone has not been touched yet, so this tap still counts and takes the counter from 3
  // to 4.
  tap_left.TouchDown(0.0, 0, kOnLeft).TouchUp(0.05, 0, kOnLeft);
  Play(tap_left);
  EXPECT_EQ(TutorialManage::tutorialProgress, 4);
  EXPECT_EQ(Shown(), (Hands{false, false, false, true}));
}

TEST_F(TutorialTest, WithTheTutorialDoneBothZonesCountToTwoAndNoHandShows) {
  initscript::playedtutorial = 1;
  StartTutorial();
  fl::InputScript taps;
  // With no start step the counter begins at 0 and the two first touches make 2; the long drag
  // across the middle must add nothing.
  taps.Click(0.0, kOnLeft).Click(0.1, kOnRight).Drag(0.2, {960, 540}, {400, 540}, 0.5);
  Play(taps);
  EXPECT_EQ(TutorialManage::tutorialProgress, 2);
  EXPECT_EQ(Shown(), (Hands{false, false, false, false}));
}

}  // namespace
}  // namespace battle_ui_test
