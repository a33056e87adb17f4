// Mission 1 from the game's own data, played headless through scripted input: the tutorial
// goes through all its steps as a player meets them.

#include <gtest/gtest.h>

#include <filesystem>

#include "../game/game_data_test.h"
#include "battle/flagcollision.h"
#include "battle_ui_fixture.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/render/camera_math.h"

namespace battle_ui_test {
namespace {

// Screen points at 1920 × 1080: the middle of each scroll zone and of deployment card 1, the
// first of three centred cards.
constexpr fl::Vec2 kLeftZone{85.0f, 550.0f};
constexpr fl::Vec2 kRightZone{1835.0f, 550.0f};
constexpr fl::Vec2 kDeployButton1{788.0f, 100.0f};

class TutorialPlaythroughTest : public game_testing::GameDataTest {
 protected:
  TutorialPlaythroughTest() {
    fl::Screen::SetSize(1920, 1080);
    initscript::fraction = 0;
    initscript::playinglevel = 1;
  }
  ~TutorialPlaythroughTest() override { initscript::playinglevel = 0; }

  // Plays the script; then runs until `done` holds or `seconds` have passed.
  template <typename Done>
  void Play(const fl::InputScript& script, float seconds, Done done) {
    auto& input = world_.Service<fl::InputService>();
    input.PlayScript(script);
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      world_.Frame(kFrame);
      if (input.script_finished() && done()) return;
    }
  }
  fl::Vec2 OnScreen(fl::Vec3 point) {
    const fl::Vec3 p = fl::WorldToScreen(fl::Camera::Main(world_)->View(), point, {1920, 1080});
    return {p.x, p.y};
  }

  fl::World world_;
};

TEST_F(TutorialPlaythroughTest, AFirstMissionPlayedByTouchGoesThroughEveryStep) {
  fl::LoadErrors errors;
  ASSERT_TRUE(fl::LoadSceneNow(world_, data_, fl::SceneRequest{"mission1"}, errors));
  const auto progress = [] { return TutorialManage::tutorialProgress; };
  world_.Frame(kFrame);
  EXPECT_EQ(progress(), 1);

  fl::InputScript zones;
  zones.TouchDown(1.0, 0, kLeftZone).TouchUp(1.2, 0, kLeftZone);
  Play(zones, 2.0f, [] { return true; });
  EXPECT_EQ(progress(), 2);

  fl::InputScript scroll;  // holding the right zone scrolls towards the enemy
  scroll.TouchDown(0.0, 0, kRightZone).TouchUp(1.0, 0, kRightZone);
  Play(scroll, 2.0f, [] { return true; });
  EXPECT_EQ(progress(), 3);

  fl::InputScript deploy;  // the mouse, as one finger
  deploy.Click(0.0, kDeployButton1);
  Play(deploy, 1.0f, [] { return true; });
  EXPECT_EQ(progress(), 4);

  // The soldier walks to the first flag; once it is the player's, a tap sends the troops on.
  flagcollision* first = nullptr;
  for (flagcollision* flag : world_.FindBehaviours<flagcollision>()) {
    if (!first || flag->object().position().z > first->object().position().z) first = flag;
  }
  ASSERT_NE(first, nullptr);
  Play({}, 60.0f, [first] { return first->flagstate == 2; });
  ASSERT_EQ(first->flagstate, 2);
  fl::InputScript drag_to_flag;  // bring the flag to the middle of the view
  const float dz = first->object().position().z - world_.FindWithTag("FocusTag")->position().z;
  drag_to_flag.Drag(0.0, {960, 700}, {960 + dz / 0.008f, 700}, 0.5);
  Play(drag_to_flag, 4.0f, [] { return true; });
  fl::InputScript tap;
  tap.Click(0.0, OnScreen(first->object().position() + fl::Vec3(0.0f, 3.2f, 0.0f)));
  Play(tap, 1.0f, [] { return true; });
  EXPECT_EQ(progress(), 5);
  EXPECT_EQ(initscript::playedtutorial, 1);
  EXPECT_EQ(prefs_.GetInt("PlayedTutorialKey", -1), 1);
}

}  // namespace
}  // namespace battle_ui_test
