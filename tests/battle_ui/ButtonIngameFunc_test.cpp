/*
 * Checks which unit and price each deploy button shows for the chosen side and the two
 * configurable slots, and when it hides. The side and slot numbers are static variables written
 * before Build, which assembles the buttons unfinished and completes them together. The looks are
 * then read without running a frame, so a button has to settle them as it becomes active.
 */
#include "battle_ui/ButtonIngameFunc.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_ui_fixture.h"
#include "platform/ui/ui_label.h"

namespace battle_ui_test {
namespace {

class DeployButtonTest : public ::testing::Test {
 protected:
  // The statics outlive the fixture, so the choices made here are put back to 0 for the tests that
  // follow.
  ~DeployButtonTest() override {
    initscript::fraction = 0;
    initscript::UStroop4 = initscript::GERtroop4 = 0;
    initscript::UStroop5 = initscript::GERtroop5 = 0;
  }

  // Five buttons under one interface root, set up as the scene would.
  void Build() {
    root_ = field_.world.CreateUnfinished("BASICgameplayUI", field_.canvas);
    for (int slot = 1; slot <= 5; ++slot) {
      fl::SceneObject* o = field_.world.CreateUnfinished("Button" + std::to_string(slot), root_);
      o->Add<fl::UiImage>();
      fl::SceneObject* cost = field_.world.CreateUnfinished("Cost", o);
      auto* label = cost->Add<fl::UiLabel>();
      label->text = "-";
      auto* button = o->Add<ButtonIngameFunc>();
      button->IamButton = slot;
      button->emptybutton = {"picture", "empty"};
      // The pointers let one loop fill the eight separate fields, so that unit kind 4 gets picture
      // "us4" or "de4".
      fl::AssetRef* us[] = {&button->USsold1img, &button->USsold2img, &button->USsold3img,
                            &button->USsold4img, &button->USsold5img, &button->USsold6img,
                            &button->USsold7img, &button->USsold8img};
      fl::AssetRef* ger[] = {&button->GERsold1img, &button->GERsold2img, &button->GERsold3img,
                             &button->GERsold4img, &button->GERsold5img, &button->GERsold6img,
                             &button->GERsold7img, &button->GERsold8img};
      for (int kind = 1; kind <= 8; ++kind) {
        *us[kind - 1] = {"picture", "us" + std::to_string(kind)};
        *ger[kind - 1] = {"picture", "de" + std::to_string(kind)};
      }
      button->costtext = label;
      buttons_[slot - 1] = button;
    }
    // Finishing comes last, once every button has its slot number, pictures and label.
    field_.world.FinishConstruction(*root_);
  }
  // "picture price" of a shown button, "hidden" otherwise.
  std::string Looks(int slot) const {
    const ButtonIngameFunc* b = buttons_[slot - 1];
    if (!b->object().active_self()) return "hidden";
    return b->object().Get<fl::UiImage>()->picture.name + " " + b->costtext->text;
  }

  BattleField field_;
  fl::SceneObject* root_ = nullptr;
  ButtonIngameFunc* buttons_[5] = {};
};

TEST_F(DeployButtonTest, EachButtonShowsItsSlotsUnitAndPriceOrHides) {
  struct Case {
    int side, slot4, slot5;
    const char* looks[5];
  } cases[] = {
      {0, 0, 0, {"us1 40", "us2 60", "us3 95", "hidden", "hidden"}},
      {1, 0, 0, {"de1 35", "de2 70", "de3 80", "hidden", "hidden"}},
      {1, 8, 4, {"de1 35", "de2 70", "de3 80", "de8 500", "de4 130"}},
      {0, 7, 9, {"us1 40", "us2 60", "us3 95", "us7 250", "hidden"}},
      {2, 1, 1, {"hidden", "hidden", "hidden", "hidden", "hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "side " << c.side << ", slots 4/5 " << c.slot4 << "/" << c.slot5);
    initscript::fraction = c.side;
    // Both sides get the same number, so the picture's prefix and the price show which side was
    // used.
    initscript::UStroop4 = initscript::GERtroop4 = c.slot4;
    initscript::UStroop5 = initscript::GERtroop5 = c.slot5;
    // Earlier interfaces stay in the world, but the button pointers are overwritten, so Looks
    // reads the newest set.
    Build();
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(Looks(slot), c.looks[slot - 1]) << slot;
  }
}

TEST_F(DeployButtonTest, ShowingTheInterfaceAgainAfterAPauseKeepsTheSameButtons) {
  Build();
  root_->SetActive(false);
  root_->SetActive(true);
  EXPECT_EQ(Looks(1), "us1 40");
  EXPECT_EQ(Looks(3), "us3 95");
  EXPECT_EQ(Looks(4), "hidden");
  // The root is active again, so this button is hidden by its own state, not by its parent.
  EXPECT_FALSE(buttons_[3]->object().active_in_hierarchy());
}

TEST_F(DeployButtonTest, AButtonOutsideTheFiveSlotsHides) {
  Build();
  for (const int slot : {0, 6}) {
    buttons_[0]->object().SetActive(true);
    buttons_[0]->IamButton = slot;
    // Switching the object off and on makes the button choose its looks again with the new slot
    // number.
    buttons_[0]->object().SetActive(false);
    buttons_[0]->object().SetActive(true);
    EXPECT_EQ(Looks(1), "hidden") << slot;
  }
}

}  // namespace
}  // namespace battle_ui_test
