// A player's road through the barracks with the mouse alone: money won in mission 1 buys a
// machine gunner, a drag puts it into troop slot 4, and in the next mission 1 the fourth
// deployment card shows it and deploys it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "../battle/battle_core_world.h"
#include "battle/allyAI.h"
#include "battle/battle_autoplayer.h"
#include "game/register_game.h"
#include "platform/input/input_service.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "state/SavedValues.h"

namespace battle_core {
namespace {

// Cap on simulated battle time in seconds. Divided by kFrame it bounds the loop, so a battle that
// never ends fails the checks after it instead of hanging the test.
constexpr float kLongestBattle = 600.0f;

class BarracksFlowTest : public BattleCoreTest {
 protected:
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }

  // Hands queued gestures to the input service. Each queued function changes the InputState in the
  // order it was added, and the queue is then emptied, so an event is delivered once and later
  // frames see no repeat of it.
  BarracksFlowTest() {
    world_.Service<fl::InputService>().SetEventPump([this](fl::InputState& state) {
      for (auto& feed : pending_) feed(state);
      pending_.clear();
    });
  }

  // Splits at the first slash: "Menus/Barracks/Back" finds the root "Menus" and asks it for the
  // child "Barracks/Back". A path with no slash names a root itself. Returns null when the root is
  // missing, which Shown turns into false.
  fl::SceneObject* Find(const std::string& path) const {
    const auto slash = path.find('/');
    fl::SceneObject* root = world_.Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
  }
  bool Shown(const std::string& path) const {
    const fl::SceneObject* o = Find(path);
    return o && o->active_in_hierarchy();
  }
  // Uses EXPECT because a function that returns a value cannot use ASSERT. An object that is
  // missing or has no rect gives (0, 0), so the gesture still runs, and a missing or hidden one is
  // reported under its path.
  fl::Vec2 CentreOf(const std::string& path) const {
    const fl::SceneObject* o = Find(path);
    EXPECT_TRUE(o && o->active_in_hierarchy()) << path << " is not on screen";
    const fl::UiRect* rect = o ? o->Get<fl::UiRect>() : nullptr;
    if (!rect) return {0.0f, 0.0f};
    return rect->rect().position + rect->rect().size * 0.5f;
  }

  // Each runs one frame that starts with the event.
  void Feed(std::function<void(fl::InputState&)> feed) {
    pending_.push_back(std::move(feed));
    world_.Frame(kFrame);
  }
  // A screen switched on lays out in its first frame, so each gesture waits for one.
  void Tap(const std::string& path) {
    world_.Frame(kFrame);
    const fl::Vec2 at = CentreOf(path);
    Feed([at](fl::InputState& s) { s.OnMouseDown(at, false); });
    Feed([at](fl::InputState& s) { s.OnMouseUp(at); });
  }
  // Both centres are read before the press, so source and target must be visible together. The six
  // moves cover sixths of the way, and the last one (6/6) already lands on the target before the
  // button is released there.
  void Drag(const std::string& from_path, const std::string& to_path) {
    world_.Frame(kFrame);
    const fl::Vec2 from = CentreOf(from_path);
    const fl::Vec2 to = CentreOf(to_path);
    Feed([from](fl::InputState& s) { s.OnMouseDown(from, false); });
    for (int i = 1; i <= 6; ++i) {
      const fl::Vec2 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
      Feed([at](fl::InputState& s) { s.OnMouseMove(at); });
    }
    Feed([to](fl::InputState& s) { s.OnMouseUp(to); });
  }

  // Climbs from each allyAI through its parents, because the behaviour may sit on a child while
  // the template's name is on the root. A unit counts once for each ancestor of that name, itself
  // included.
  int AlliesOfKind(const std::string& template_name) const {
    int n = 0;
    for (const allyAI* unit : world_.FindBehaviours<allyAI>()) {
      for (const fl::SceneObject* o = &unit->object(); o; o = o->parent()) {
        if (o->name() == template_name) ++n;
      }
    }
    return n;
  }

 private:
  std::vector<std::function<void(fl::InputState&)>> pending_;
};

TEST_F(BarracksFlowTest, MoneyWonInMissionOneBuysAUnitThatSlotFourTakesIntoTheNextBattle) {
  UseGameData();
  initscript::fraction = 0;
  // 100 here plus the 50 for the win makes the 150 checked below, which the purchase then brings
  // to exactly 0.
  initscript::plmoney = 100;
  initscript::_ConsentGranted = 1;
  SavedValues::_LanguageSet = 1;
  SaveGame::Save();

  // Mission 1, won by the autoplayer: +50.
  world_.random().Seed(1);
  ASSERT_TRUE(LoadScene("mission1"));
  BattleAutoplayer player;
  // Ends at the first scene load the game requests, which is how the end of the battle shows here.
  // loads_ must therefore be empty when the loop starts.
  for (int i = 0; i < static_cast<int>(kLongestBattle / kFrame) && loads_.empty(); ++i) {
    world_.Frame(kFrame);
    player.Play(world_);
  }
  ASSERT_EQ(gamecontrols::victory, 1);
  ASSERT_EQ(initscript::plmoney, 150);

  // Back in the menu, on the mission list: the barracks, the machine gunner's card.
  loads_.clear();
  ASSERT_TRUE(LoadScene("mainmenu"));
  Run(0.5f);
  ASSERT_TRUE(Shown("Menus/MissionMenu"));
  Tap("Menus/MissionMenu/Barracks");
  ASSERT_TRUE(Shown("Menus/Barracks/Troops"));
  EXPECT_TRUE(Shown("Menus/Barracks/Troops/unitbutton4/Shade"));
  Tap("Menus/Barracks/Troops/unitbutton4");
  ASSERT_TRUE(Shown("Menus/Barracks/BuyMenu"));
  Tap("Menus/Barracks/BuyMenu/Panel/Buy");
  EXPECT_EQ(initscript::plmoney, 0) << "exactly the price";
  EXPECT_EQ(initscript::USsold4unlocked, 1);
  EXPECT_EQ(StoredInt("USsold4unlockedKey"), 1);
  ASSERT_TRUE(Shown("Menus/Barracks/Troops"));
  // The shade covered the card before the purchase, so its absence shows that the open menu was
  // refreshed as well as the stored unlock.
  EXPECT_FALSE(Shown("Menus/Barracks/Troops/unitbutton4/Shade"));

  // The drag needs the unit bought first. Slot and unit both carry the number 4, so UStroop4 == 4
  // reads as slot four holding unit four.
  Drag("Menus/Barracks/Troops/unitbutton4", "Menus/Barracks/Troops/Slot4");
  EXPECT_EQ(initscript::UStroop4, 4);
  EXPECT_EQ(StoredInt("UStroop4Key"), 4);
  EXPECT_EQ(Find("Menus/Barracks/Troops/Slot4")->Get<fl::UiImage>()->picture.name,
            "portraits/units/us_4");

  // Back to the list and into mission 1 again.
  Tap("Menus/Barracks/Back");
  ASSERT_TRUE(Shown("Menus/MissionMenu"));
  Tap("Menus/MissionMenu/Grid/Mission1");
  Run(3.0f);
  ASSERT_FALSE(loads_.empty());
  ASSERT_TRUE(std::holds_alternative<int>(loads_.front().scene));
  // The menu asks for the scene by its integer index, while the test loads it by name below.
  EXPECT_EQ(std::get<int>(loads_.front().scene), 2);
  loads_.clear();

  ASSERT_TRUE(LoadScene("mission1"));
  Run(0.5f);
  const std::string card = "BASICgameplayUI/DeployBar/Deploy4";
  ASSERT_TRUE(Shown(card));
  EXPECT_EQ(Find(card)->Get<fl::UiImage>()->picture.name, "units/us_4");
  // Deploying spends penize, the money of the battle, not plmoney, which the purchase has emptied.
  // The amount is taken just before the tap so that the final check sees only the 150 charged for
  // this unit.
  const int money = vykreslipenize::penize;
  ASSERT_EQ(AlliesOfKind("us_unit4"), 0);
  Tap(card);
  Run(0.2f);
  EXPECT_EQ(AlliesOfKind("us_unit4"), 1);
  EXPECT_EQ(vykreslipenize::penize, money - 150);
}

}  // namespace
}  // namespace battle_core
