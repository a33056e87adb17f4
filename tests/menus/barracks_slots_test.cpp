// Equipping the troop slots in the barracks by dragging unit icons, and emptying them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barracks_fixture.h"
#include "menus/troop_slots.h"
#include "state/SaveGame.h"

namespace menus_test {
namespace {

// Each row starts with slots 4 and 5 empty on both sides and kind 8 bought for the Wehrmacht, so
// kind 8 fills slot 4 there but leaves 0 in the US slot, where it is unbought.
TEST_F(BarracksTest, ADroppedIconFillsOnlyASlotItLandsOnAndOnlyWithAKindTheSideHas) {
  struct Case {
    const char* what;
    int side;
    int kind;      // icon dragged
    fl::Vec2 to;   // where it is released
    int slot;      // slot to look at
    int expected;  // its kind afterwards (it starts empty)
    bool saved;
  } cases[] = {
      {"kind 2 onto US slot 4", 0, 2, SlotAt(4), 4, 2, true},
      {"kind 1 onto Wehrmacht slot 5", 1, 1, SlotAt(5), 5, 1, true},
      {"bought kind 8 onto Wehrmacht slot 4", 1, 8, SlotAt(4), 4, 8, true},
      {"onto empty space", 0, 2, kNowhere, 4, 0, false},
      {"onto the drop-only strip", 0, 3, kDropStrip, 4, 0, false},
      {"unbought kind 8 onto US slot 4", 0, 8, SlotAt(4), 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    initscript::fraction = c.side;
    initscript::UStroop4 = initscript::UStroop5 = 0;
    initscript::GERtroop4 = initscript::GERtroop5 = 0;
    initscript::GERsold8unlocked = 1;
    // The first row leaves 2 under UStroop4Key and later rows expect 0 in the same slot, so the
    // zeros must reach the store before the drag.
    SaveGame::Save();
    BuildScreen();
    const fl::Vec2 home = IconPosition(c.kind);
    DragTo(IconAt(c.kind), c.to);
    EXPECT_EQ(*troop_slots::Slot(c.side, c.slot), c.expected);
    const std::string key =
        std::string(c.side == 0 ? "UStroop" : "GERtroop") + std::to_string(c.slot) + "Key";
    // The default of -1 matches no expected value, so a key missing from the store fails instead
    // of passing as an empty slot.
    EXPECT_EQ(store().GetInt(key, -1), c.saved ? c.expected : 0);
    EXPECT_EQ(IconPosition(c.kind), home) << "the icon goes back to its place";
    world.Destroy(screen);
    Step();
  }
}

TEST_F(BarracksTest, AnUnboughtIconStaysStillAndKeepsTheLastKindCarried) {
  BuildScreen();
  DragTo(IconAt(3), SlotAt(1));
  ASSERT_EQ(MenuScript::selectedunit, 3);
  const fl::Vec2 home = IconPosition(6);
  Press(IconAt(6));
  // The moves are fed one by one because the icon's place must be read while the press still
  // lasts; after a release even a dragged icon is back home.
  MoveTo(IconAt(6) + fl::Vec2(0, -120));
  MoveTo(IconAt(6) + fl::Vec2(0, -240));
  EXPECT_EQ(IconPosition(6), home);
  Release(SlotAt(2));
  EXPECT_EQ(MenuScript::selectedunit, 3);
  EXPECT_EQ(initscript::UStroop2, 2) << "the slot keeps its kind";
}

TEST_F(BarracksTest, WithTwoFingersEachSlotTakesTheIconDroppedOnIt) {
  BuildScreen();
  const fl::Vec2 a = IconAt(1), b = IconAt(3);
  Feed([a](fl::InputState& s) {
    s.SetMultiTouch(true);
    s.OnFingerDown(1, a);
  });
  Feed([a](fl::InputState& s) { s.OnFingerMove(1, a + fl::Vec2(0, -60)); });
  Feed([b](fl::InputState& s) { s.OnFingerDown(2, b); });
  Feed([b](fl::InputState& s) { s.OnFingerMove(2, b + fl::Vec2(0, -60)); });
  // selectedunit is one value shared by both fingers, so the second drag has replaced the first
  // one's 1 with 3. Slot 4 must still receive 1 when finger 1 lifts, so a drop has to go by the
  // icon its own finger carries.
  ASSERT_EQ(MenuScript::selectedunit, 3) << "the second drag began last";
  Feed([](fl::InputState& s) { s.OnFingerMove(1, SlotAt(4)); });
  Feed([](fl::InputState& s) { s.OnFingerUp(1, SlotAt(4)); });
  Feed([](fl::InputState& s) { s.OnFingerMove(2, SlotAt(5)); });
  Feed([](fl::InputState& s) { s.OnFingerUp(2, SlotAt(5)); });
  EXPECT_EQ(initscript::UStroop4, 1);
  EXPECT_EQ(initscript::UStroop5, 3);
}

TEST_F(BarracksTest, TwoTapsOnAFilledSlotEmptyItAndATapElsewhereCancels) {
  // Both expected and marker describe slot 2 after the last tap, even where slot 3 was tapped. In
  // the last row the tap on empty space cancels the first one, so the third tap counts as a first
  // again: the marker returns and kind 2 stays.
  struct Case {
    const char* what;
    std::vector<fl::Vec2> taps;
    int expected;
    bool marker;
  } cases[] = {
      {"one tap shows the marker", {SlotAt(2)}, 2, true},
      {"a second tap empties", {SlotAt(2), SlotAt(2)}, 0, false},
      {"a tap elsewhere hides the marker", {SlotAt(2), kNowhere}, 2, false},
      {"a tap on another slot moves the marker", {SlotAt(2), SlotAt(3)}, 2, false},
      {"the marker's second tap elsewhere", {SlotAt(2), kNowhere, SlotAt(2)}, 2, true},
  };
  // A quick tap presses and lifts within one frame, as on a slow phone.
  const auto quick_tap = [this](fl::Vec2 at) {
    Feed([at](fl::InputState& s) {
      s.OnMouseDown(at, false);
      s.OnMouseUp(at);
    });
  };
  for (const bool quick : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (quick ? ", quick taps" : ""));
      // An emptying row leaves 0 behind, so slot 2 is refilled for each row; slot 3 needs a kind
      // of its own to take the marker.
      initscript::UStroop2 = 2;
      initscript::UStroop3 = 3;
      SaveGame::Save();
      BuildScreen();
      for (const fl::Vec2 at : c.taps) {
        if (quick) {
          quick_tap(at);
        } else {
          Tap(at);
        }
      }
      EXPECT_EQ(initscript::UStroop2, c.expected);
      EXPECT_EQ(MarkerShown(2), c.marker);
      EXPECT_EQ(SlotPicture(2), c.expected ? "us2" : "empty");
      EXPECT_EQ(store().GetInt("UStroop2Key", -1), c.expected) << "emptying saves";
      world.Destroy(screen);
      Step();
    }
  }
}

TEST_F(BarracksTest, ASlotHoldingNoKindTheSideHasShowsEmptyAndTakesNoMarker) {
  initscript::UStroop3 = 9;
  initscript::UStroop4 = 8;  // not bought
  initscript::UStroop5 = -4;
  BuildScreen();
  for (const int slot : {3, 4, 5}) {
    EXPECT_EQ(SlotPicture(slot), "empty") << slot;
    Tap(SlotAt(slot));
    EXPECT_FALSE(MarkerShown(slot)) << slot;
  }
  initscript::USsold8unlocked = 1;
  // Switching the screen off and on makes the slots choose their pictures again, now with kind 8
  // bought; UStroop4 held 8 throughout.
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(SlotPicture(4), "us8");
}

TEST_F(BarracksTest, ASideOtherThanBothShowsEmptySlotsAndTakesNoDrop) {
  // Sides are 0 for US and 1 for Wehrmacht. Slot 4 is checked on both, since a drop could land in
  // either.
  initscript::fraction = 2;
  BuildScreen();
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(SlotPicture(slot), "empty");
  DragTo(IconAt(1), SlotAt(4));
  EXPECT_EQ(initscript::UStroop4, 0);
  EXPECT_EQ(initscript::GERtroop4, 0);
  initscript::fraction = 0;
}

}  // namespace
}  // namespace menus_test
