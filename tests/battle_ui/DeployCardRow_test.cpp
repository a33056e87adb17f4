// The deployment cards of mission 1 from the game's own data, headless: the row stays centred
// whatever the slots hold, a card the money cannot pay for is dimmed with a red price, and the
// desktop keys deploy and pause as taps do.

#include "battle_ui/DeployCardRow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../game/game_data_test.h"
#include "battle/vykreslipenize.h"
#include "battle_ui/BattleKeys.h"
#include "battle_ui/ButtonIngameFunc.h"
#include "battle_ui_fixture.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/input/input_script.h"
#include "platform/ui/ui_label.h"

namespace battle_ui_test {
namespace {

// Loads mission 1 into one world per test, finds the row's buttons and cards by name and reads
// back what they show. A test first sets the static slot values, then calls Load, and only then
// changes the money or plays keys, because Load's frame resets the money. LooksAffordable and
// ShownCentres hold expectations of their own, so a call can fail the test even when its result is
// right.
class DeployCardsTest : public game_testing::GameDataTest {
 protected:
  // These are statics that outlive any one world, so they are set here before a test body can load
  // the scene. keyboardUsed must start false, or the check that key hints are hidden at first
  // would depend on an earlier test.
  DeployCardsTest() {
    fl::Screen::SetSize(1920, 1080);
    initscript::fraction = 0;
    initscript::playinglevel = 1;
    initscript::playedtutorial = 1;
    BattleKeys::keyboardUsed = false;
  }
  // The slot values matter most here: a centring case leaves 4 and 5 filled, while the key test
  // counts on slot 5 being empty. The pause flag is cleared in case a test stops between its pause
  // and its continue.
  ~DeployCardsTest() override {
    initscript::playinglevel = 0;
    initscript::playedtutorial = 0;
    initscript::UStroop4 = initscript::UStroop5 = 0;
    gamecontrols::paused = false;
    BattleKeys::keyboardUsed = false;
  }

  // ASSERT_TRUE leaves only this method when loading fails, and the calling test goes on.
  void Load() {
    fl::LoadErrors errors;
    ASSERT_TRUE(fl::LoadSceneNow(world_, data_, fl::SceneRequest{"mission1"}, errors));
    world_.Frame(kFrame);  // the money label resets the money on its first frame
  }
  // Needs a loaded scene and a slot from 1 to 5, as both lookups are dereferenced unchecked. The
  // object is looked up anew on every call, so nothing is kept from before a reload.
  fl::SceneObject& Deploy(int slot) {
    return *world_.Find("BASICgameplayUI")->FindChild("DeployBar/Deploy" + std::to_string(slot));
  }
  fl::SceneObject& Card(int slot) {
    return *world_.Find("BASICgameplayUI")->FindChild("DeployBar/Card" + std::to_string(slot));
  }
  // Centres of the shown cards, left to right; the frame must sit on its button.
  std::vector<float> ShownCentres() {
    std::vector<float> xs;
    for (int slot = 1; slot <= 5; ++slot) {
      // A hidden slot adds no entry, so the length of the result is the number of shown cards. Its
      // frame must be hidden with it.
      if (!Deploy(slot).active_self()) {
        EXPECT_FALSE(Card(slot).active_self()) << slot;
        continue;
      }
      const float x = Deploy(slot).Get<fl::UiRect>()->anchoredPosition.x;
      EXPECT_FLOAT_EQ(Card(slot).Get<fl::UiRect>()->anchoredPosition.x, x) << slot;
      xs.push_back(x);
    }
    return xs;
  }
  // Reads the state from the portrait, the card face and the price, and returns what the first two
  // say. A portrait at 1.0 with a face at 0.5 counts as dimmed, so the price must then be red.
  bool LooksAffordable(int slot) {
    const float portrait = Deploy(slot).Get<fl::UiImage>()->color.r;
    const fl::Vec4 face_color = Card(slot).FindChild("Face")->Get<fl::UiImage>()->color;
    const float face = face_color.r;
    // Checked for bright and dimmed cards alike: dimming may darken the face but must keep its
    // blue above its red.
    EXPECT_LT(face_color.r, face_color.b) << "slot " << slot << ": the face lost its blue-grey";
    const fl::Vec4 price = Deploy(slot).FindChild("Cost/Text")->Get<fl::UiLabel>()->color;
    const bool bright = portrait == 1.0f && face > 0.6f;
    const bool red = price.r > 0.9f && price.g < 0.5f;
    // Exactly one of the two may hold; a bright card with a red price fails, and so does a dimmed
    // one without.
    EXPECT_EQ(bright, !red) << "slot " << slot << ": the price colour disagrees with the card";
    return bright;
  }
  // The frames must outlast the script: 10 frames are about 0.17 s, enough for a key released at
  // 0.05 s.
  void Play(const fl::InputScript& script, int frames) {
    world_.Service<fl::InputService>().PlayScript(script);
    for (int i = 0; i < frames; ++i) world_.Frame(kFrame);
  }

  fl::World world_;
};

// Neighbours stand 172 apart and the offsets sum to zero, so an even count falls on half steps:
// four cards give -258, -86, 86 and 258. With 0/6 the fourth slot is empty, and the fifth card
// must close the gap.
TEST_F(DeployCardsTest, TheShownCardsStayCentredWhateverTheSlotsHold) {
  struct Case {
    int slot4, slot5;
    std::vector<float> centres;
  } cases[] = {
      {0, 0, {-172.0f, 0.0f, 172.0f}},
      {8, 0, {-258.0f, -86.0f, 86.0f, 258.0f}},
      {0, 6, {-258.0f, -86.0f, 86.0f, 258.0f}},
      {4, 5, {-344.0f, -172.0f, 0.0f, 172.0f, 344.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slots 4/5 hold " << c.slot4 << "/" << c.slot5);
    initscript::UStroop4 = c.slot4;
    initscript::UStroop5 = c.slot5;
    Load();
    EXPECT_EQ(ShownCentres(), c.centres);
  }
}

// The amounts sit on the edges of the prices: 95 still pays for slot 3 and 94 does not, 60 pays
// for slot 2 and 59 does not. Going from 0 back up to 60 also shows that dimmed cards brighten
// again.
TEST_F(DeployCardsTest, ACardTheMoneyCannotPayForIsDimmedWithARedPrice) {
  Load();  // US slots 1 … 3: prices 40, 60, 95
  struct Case {
    int money;
    bool affordable[3];
  } cases[] = {
      {500, {true, true, true}},  {95, {true, true, true}},   {94, {true, true, false}},
      {59, {true, false, false}}, {0, {false, false, false}}, {60, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "money " << c.money);
    vykreslipenize::penize = c.money;
    // The colours are read only after a frame has run with the new amount.
    world_.Frame(kFrame);
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(LooksAffordable(slot), c.affordable[slot - 1]) << "slot " << slot;
    }
  }
}

TEST_F(DeployCardsTest, DigitKeysDeployAndSpaceOrPPausesAndContinues) {
  Load();
  EXPECT_FALSE(Deploy(2).FindChild("Key")->active_self()) << "no key hints before a key";
  // Compared as a difference, so allies already in the scene do not matter.
  const int before = static_cast<int>(world_.FindAllWithTag("ally").size());
  Play(fl::InputScript().KeyDown(0.0, "2").KeyUp(0.05, "2"), 10);
  EXPECT_EQ(vykreslipenize::penize, 500 - 60) << "key 2 deploys the kind of slot 2";
  EXPECT_EQ(static_cast<int>(world_.FindAllWithTag("ally").size()), before + 1);
  EXPECT_TRUE(Deploy(2).FindChild("Key")->active_self()) << "hints show once a key was used";

  Play(fl::InputScript().KeyDown(0.0, "5").KeyUp(0.05, "5"), 10);
  EXPECT_EQ(vykreslipenize::penize, 440) << "an empty slot's key does nothing";

  Play(fl::InputScript().KeyDown(0.0, "Space").KeyUp(0.05, "Space"), 10);
  EXPECT_TRUE(gamecontrols::paused);
  // Slot 1 costs 40, so a deployment during the pause would leave 400.
  Play(fl::InputScript().KeyDown(0.0, "1").KeyUp(0.05, "1"), 10);
  EXPECT_EQ(vykreslipenize::penize, 440) << "the cards are hidden while paused";
  // Space began this pause and P ends it, so both keys must act on the same state.
  Play(fl::InputScript().KeyDown(0.0, "P").KeyUp(0.05, "P"), 10);
  EXPECT_FALSE(gamecontrols::paused);
}

}  // namespace
}  // namespace battle_ui_test
