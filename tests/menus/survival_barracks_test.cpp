// The survival barracks: equipping kinds by dragging, emptying slots with a double press,
// levels bought with the player's money, and locked kinds bought open.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "localization/LocalizationText.h"
#include "menus/EquippableButton.h"
#include "menus/SurvivalBarracksController.h"
#include "menus/SurvivalUnitListButton.h"
#include "menus/SurvivalUnlockUnitButton.h"
#include "menus_fixture.h"
#include "platform/ui/ui_button.h"
#include "state/SaveGame.h"

namespace menus_test {
namespace {

// Builds a complete survival barracks: eight kinds to drag, each under a lock, five slots, the
// upgrade bar and the money text. Tests write levels, unlocks, slots and money into initscript,
// call Build so the screen reads them, then act through the mouse or PressUpgradeUnit and compare
// the texts and the saved values.
class SurvivalBarracksTest : public MenuScreenTest {
 protected:
  // Kinds stand 220 apart and are 180 wide, so neighbours keep a gap of 40; kind 6 is centred at x
  // 1470.
  static fl::Vec2 KindAt(int kind) { return {150.0f + 220.0f * kind, 800.0f}; }
  static fl::Vec2 SlotAt(int slot) { return {400.0f + 250.0f * slot, 350.0f}; }
  // Beyond the right edge of kind 7, which ends at x 1780, and below the row of slots, so a drop
  // here hits neither.
  static constexpr fl::Vec2 kNowhere{1800.0f, 100.0f};

  void Build() {
    screen = world.CreateUnfinished("SurvivalBarracks", canvas);
    barracks = screen->Add<SurvivalBarracksController>();
    // The position in these lists is the kind, so "us4" must be the fifth entry.
    for (int k = 0; k < 8; ++k) {
      barracks->_UnitSpritesUS.push_back({"picture", "us" + std::to_string(k)});
      barracks->_UnitSpritesGER.push_back({"picture", "ger" + std::to_string(k)});
    }
    barracks->_EmptySprite = {"picture", "empty"};
    // The controller reads these by position: 0 to 7 name the kinds, then come the empty slot and
    // the three bar captions. "Level" has no trailing space, yet the bar shows "Level 4", so the
    // controller adds one; the other two captions bring their own.
    const char* words[] = {"Private", "Sergeant", "Medic", "Commander", "House", "Wires",
                           "Tower",   "Tank",     "Empty", "Level",     "HP: ",  "Damage: "};
    for (const char* w : words) {
      auto* word = world.CreateUnfinished("word", screen)->Add<LocalizationText>();
      word->_EnglishText = w;
      barracks->_LocalizedWords.push_back(word);
    }
    for (int k = 0; k < 8; ++k) {
      fl::SceneObject* entry = Element("kind" + std::to_string(k), KindAt(k), {180, 180}, screen);
      barracks->_AvailableUnitsImages.push_back(entry->Get<fl::UiImage>());
      barracks->_AvailableUnitsTexts.push_back(Label("name", entry));
      barracks->_AvailableUnitsLevelTexts.push_back(Label("level", entry));
      auto* press = entry->Add<SurvivalUnitListButton>();
      press->_UnitIndex = k;
      press->_SurvivalBarracksController = barracks;
      // Positions count from the parent's corner, so {90, 90} is the middle of the 180 x 180 entry
      // and the lock covers it entirely, taking the presses meant for the kind.
      fl::SceneObject* lock = Element("lock", {90, 90}, {180, 180}, entry);
      auto* unlock = lock->Add<SurvivalUnlockUnitButton>();
      unlock->_ButtonIndex = k;
      // Gives 400 for kind 6 and 450 for kind 7.
      unlock->_Price = 100 + 50 * k;
      unlock->_UnitButton = entry;
      auto* buy = lock->Add<fl::UiButton>();
      buy->target = lock;
      // The operation is looked up by name in the type table, so it must match the registered one.
      buy->operation = "BuyUnit";
    }
    for (int s = 0; s < 5; ++s) {
      fl::SceneObject* slot = Element("slot" + std::to_string(s), SlotAt(s), {200, 200}, screen);
      barracks->_EquippedUnitsImages.push_back(slot->Get<fl::UiImage>());
      barracks->_EquippedUnitsTexts.push_back(Label("name", slot));
      auto* equip = slot->Add<EquippableButton>();
      equip->_ButtonIndex = s;
      equip->_SurvivalBarracksController = barracks;
    }
    fl::SceneObject* dragging = Element("dragging", {0, 0}, {150, 150}, screen);
    // The dragged picture lies under the pointer; if it could be hit, it would stand between the
    // release and the slot beneath.
    dragging->Get<fl::UiImage>()->raycastTarget = false;
    barracks->_DraggingObject = dragging->Get<fl::UiImage>();
    fl::SceneObject* bar = world.CreateUnfinished("upgradebar", screen);
    barracks->_UpgradeBar = bar;
    barracks->_UpgradeItemNameText = Label("name", bar);
    barracks->_UpgradeCostText = Label("cost", bar);
    barracks->_UpgradeHpText = Label("hp", bar);
    barracks->_UpgradeDmgText = Label("dmg", bar);
    barracks->_UpgradeLevelText = Label("level", bar);
    barracks->_PlayerMoneyText = Label("money", screen);
    // Creation code runs here, so the lists, texts and references above have to be in place first.
    Finish(screen);
    Step();
  }
  // "name/picture" of each slot.
  std::string Slots() const {
    std::string s;
    for (int i = 0; i < 5; ++i) {
      if (i) s += " ";
      s += barracks->_EquippedUnitsTexts[i]->text + "/" +
           barracks->_EquippedUnitsImages[i]->picture.name;
    }
    return s;
  }
  // Joins name, level, health, damage and cost in that order, as in "Tower|Level 4|HP: 680|Damage:
  // 60|8".
  std::string Bar() const {
    return barracks->_UpgradeItemNameText->text + "|" + barracks->_UpgradeLevelText->text + "|" +
           barracks->_UpgradeHpText->text + "|" + barracks->_UpgradeDmgText->text + "|" +
           barracks->_UpgradeCostText->text;
  }
  // A lock already marked for destruction counts as open, even though the world still holds it.
  bool Locked(int kind) const {
    return screen->FindChild("kind" + std::to_string(kind) + "/lock") != nullptr &&
           !screen->FindChild("kind" + std::to_string(kind) + "/lock")->destroying();
  }

  fl::SceneObject* screen = nullptr;
  SurvivalBarracksController* barracks = nullptr;
};

// With default state, kinds 0, 1, 4 and 5 are open and fill the first four slots, while the fifth
// is empty.
TEST_F(SurvivalBarracksTest, OpensOnTheDefaultSlotsWithLocksOnlyOverLockedKinds) {
  Build();
  EXPECT_EQ(Slots(), "Private/us0 Sergeant/us1 House/us4 Wires/us5 Empty/empty");
  for (int k = 0; k < 8; ++k) {
    const bool locked = k == 2 || k == 3 || k == 6 || k == 7;
    EXPECT_EQ(Locked(k), locked) << k;
    EXPECT_EQ(barracks->_AvailableUnitsLevelTexts[k]->text, "1");
  }
  EXPECT_FALSE(barracks->_UpgradeBar->active_self());
  EXPECT_FALSE(barracks->_DraggingObject->object().active_self());
}

TEST_F(SurvivalBarracksTest, DraggingAKindOntoASlotEquipsItAndAnywhereElseChangesNothing) {
  Build();
  DragTo(KindAt(1), SlotAt(4));
  // The same kind may sit in several slots, and a drop on a filled slot replaces what was there.
  DragTo(KindAt(1), SlotAt(2));
  EXPECT_EQ(Slots(), "Private/us0 Sergeant/us1 Sergeant/us1 Wires/us5 Sergeant/us1");
  // The fallback is -9 because -1 is a real saved value, the empty slot.
  EXPECT_EQ(store().GetInt("_EquippedSurvivalUnits4", -9), 1) << "equipping saves";
  DragTo(KindAt(5), kNowhere);
  EXPECT_EQ(Slots(), "Private/us0 Sergeant/us1 Sergeant/us1 Wires/us5 Sergeant/us1");
  EXPECT_EQ(barracks->_DraggingObjectIndex, -1);
  EXPECT_FALSE(barracks->_DraggingObject->object().active_self());
  EXPECT_EQ(barracks->_SelectedUnitIndex, 5) << "the upgrade bar stays on the pressed kind";
  EXPECT_TRUE(barracks->_UpgradeBar->active_self());
  DragTo(KindAt(6), SlotAt(0));  // locked: the lock takes the press
  EXPECT_EQ(initscript::_EquippedSurvivalUnits[0], 0);
}

// The limit is inclusive: 30 frames at 1/60 second are exactly half a second and still empty the
// slot, while 31 do not.
TEST_F(SurvivalBarracksTest, TwoPressesWithinHalfASecondEmptyASlot) {
  struct Case {
    int frames_between;
    bool emptied;
  } cases[] = {{6, true}, {29, true}, {30, true}, {31, false}, {36, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frames_between << " frames apart");
    // The case before may have emptied slot 1, so both memory and store are put back; otherwise
    // the check of the saved value would read an old -1.
    initscript::_EquippedSurvivalUnits = {0, 1, 4, 5, -1};
    SaveGame::Save();
    Build();
    Press(SlotAt(1));  // one frame
    Release(SlotAt(1));
    // The first press and its release take one frame each, so stepping two fewer puts the second
    // press exactly frames_between frames after the first.
    Step(c.frames_between - 2);
    Press(SlotAt(1));
    EXPECT_EQ(initscript::_EquippedSurvivalUnits[1], c.emptied ? -1 : 1);
    EXPECT_EQ(store().GetInt("_EquippedSurvivalUnits1", -9), c.emptied ? -1 : 1) << "saved";
    // Lets go of the mouse so that the next case does not begin with the button held.
    Release(SlotAt(1));
    world.Destroy(screen);
    Step();
  }
}

TEST_F(SurvivalBarracksTest, UpgradesCostTheLevelPlusFourAndRaiseOnlyHealth) {
  // Opened before Build, so no lock covers the tower when it is pressed.
  initscript::_SurvivalUnitsUnlocked[6] = 1;
  initscript::_SurvivalUnitsLevels[6] = 4;
  Build();
  Press(KindAt(6));
  Release(KindAt(6));
  EXPECT_EQ(Bar(), "Tower|Level 4|HP: 680|Damage: 60|8");
  struct Case {
    int money;
    int level_after;
    int money_after;
  } cases[] = {{7, 4, 7}, {8, 5, 0}, {9, 6, 0}};
  // The cases build on one another. At level 4 the price is 8, so 7 is refused and 8 buys level 5;
  // the next price is 9, which buys level 6. Health goes from 680 to 700, 10 a level, and damage
  // stays at 60.
  for (const Case& c : cases) {
    initscript::plmoney = c.money;
    barracks->PressUpgradeUnit();
    EXPECT_EQ(initscript::_SurvivalUnitsLevels[6], c.level_after) << c.money;
    EXPECT_EQ(initscript::plmoney, c.money_after) << c.money;
    EXPECT_EQ(barracks->_PlayerMoneyText->text, std::to_string(c.money_after));
  }
  EXPECT_EQ(Bar(), "Tower|Level 6|HP: 700|Damage: 60|10");
  EXPECT_EQ(barracks->_AvailableUnitsLevelTexts[6]->text, "6");
  EXPECT_EQ(store().GetInt("_SurvivalUnitsLevels6", -1), 6);
  EXPECT_EQ(store().GetInt("MoneyKey", -1), 0);
}

// A level below 1 is shown and priced as level 1: -50 costs 5 and becomes 2, while 0 with only 4
// money stays stored as 0. Near the top, level 2147483645 plus 4 would overflow, so the cost stops
// at 2147483647. At the highest level nothing is sold and the money is kept.
TEST_F(SurvivalBarracksTest, OddSavedLevelsNeitherWrapNorMakeMoney) {
  struct Case {
    int stored;
    int money;
    const char* bar;
    int level_after;
    int money_after;
  } cases[] = {
      {-50, 5, "Private|Level 1|HP: 100|Damage: 25|5", 2, 0},
      {0, 4, "Private|Level 1|HP: 100|Damage: 25|5", 0, 4},
      {INT_MAX - 2, INT_MAX, "Private|Level 2147483645|HP: 2147483647|Damage: 25|2147483647",
       INT_MAX - 1, 0},
      {INT_MAX, INT_MAX, "Private|Level 2147483647|HP: 2147483647|Damage: 25|2147483647", INT_MAX,
       INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    initscript::_SurvivalUnitsLevels[0] = c.stored;
    initscript::plmoney = c.money;
    Build();
    Press(KindAt(0));
    Release(KindAt(0));
    EXPECT_EQ(Bar(), c.bar);
    barracks->PressUpgradeUnit();
    EXPECT_EQ(initscript::_SurvivalUnitsLevels[0], c.level_after);
    EXPECT_EQ(initscript::plmoney, c.money_after);
    world.Destroy(screen);
    Step();
  }
}

// The first tap, with too little money, leaves the lock and the money alone; the second, with
// exactly 400, leaves 0 and saves the unlock.
TEST_F(SurvivalBarracksTest, ALockBuysItsKindWithExactlyThePriceAndRefusesOneShort) {
  initscript::plmoney = 249;  // the tank's lock asks 450 here, the tower's 400
  Build();
  Tap(KindAt(6));
  EXPECT_TRUE(Locked(6));
  EXPECT_EQ(initscript::plmoney, 249);
  initscript::plmoney = 400;
  Tap(KindAt(6));
  EXPECT_EQ(initscript::plmoney, 0);
  EXPECT_EQ(initscript::_SurvivalUnitsUnlocked[6], 1);
  EXPECT_EQ(store().GetInt("_SurvivalUnitsUnlocked6", -1), 1);
  // The lock is removed over a frame; after that the drag can reach the kind beneath it.
  Step();
  EXPECT_FALSE(Locked(6));
  DragTo(KindAt(6), SlotAt(4));
  EXPECT_EQ(initscript::_EquippedSurvivalUnits[4], 6);
}

// Four ways to be empty: a locked kind, a number past the eight kinds, a negative other than -1,
// and -1 itself. Only 4 names an open kind.
TEST_F(SurvivalBarracksTest, ASlotHoldingNoUnlockedKindShowsEmpty) {
  initscript::_EquippedSurvivalUnits = {7, 12, -3, 4, -1};  // 7 is locked
  Build();
  EXPECT_EQ(Slots(), "Empty/empty Empty/empty Empty/empty House/us4 Empty/empty");
  initscript::fraction = 1;
  // Turning the screen off and on makes it redraw for the new side: the house changes from us4 to
  // ger4 and the bad entries still show as empty.
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(Slots(), "Empty/empty Empty/empty Empty/empty House/ger4 Empty/empty");
}

}  // namespace
}  // namespace menus_test
