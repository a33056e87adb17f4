/*
 * Checks that a UI element is moved by its language's offset, measured from its starting position,
 * by switching the box on again after a language change and running a frame before reading where
 * it is.
 */
#include "localization/UiOffset.h"

#include <gtest/gtest.h>

#include "localization_test_support.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace {

// A hint box at (960, 700) on a 1920 x 1080 screen canvas, 20 units lower in Japanese.
class UiOffsetTest : public localization_testing::LocalizationWorld {
 protected:
  UiOffsetTest() {
    fl::Screen::SetSize(1920, 1080);
    canvas_ = Build("Canvas", [](fl::SceneObject& o) { o.Add<fl::Canvas>(); });
    box_ = Build(
        "Hint",
        [](fl::SceneObject& o) {
          // The canvas centre is at (960, 540), so 160 up gives y = 700, and the Japanese offset
          // brings it to 680.
          o.Add<fl::UiRect>()->anchoredPosition = {0.0f, 160.0f};
          o.Add<UiOffset>()->_JapaneseOffset = {0.0f, -20.0f, 0.0f};
        },
        canvas_);
  }
  fl::Vec3 Position() { return box_->Get<fl::UiRect>()->position(); }

  fl::SceneObject* canvas_ = nullptr;
  fl::SceneObject* box_ = nullptr;
};

TEST_F(UiOffsetTest, ShiftsFromTheStartWithoutAccumulating) {
  SetLanguage(6);
  world_.Frame(0.02f);
  EXPECT_EQ(Position(), fl::Vec3(960.0f, 680.0f, 0.0f));
  // Adding the offset to the current position each time would end at 620 after three rounds.
  for (int i = 0; i < 3; ++i) {
    Reactivate(*box_);
    world_.Frame(0.02f);
  }
  EXPECT_EQ(Position(), fl::Vec3(960.0f, 680.0f, 0.0f));

  SavedValues::_Language = 0;
  Reactivate(*box_);
  world_.Frame(0.02f);
  EXPECT_EQ(Position(), fl::Vec3(960.0f, 700.0f, 0.0f));
}

TEST_F(UiOffsetTest, AnIndexOutsideTheTableLeavesThePosition) {
  SetLanguage(6);
  world_.Frame(0.02f);
  // Index 14 is one past the table; the box stays at 680 and does not return to its start at 700.
  SavedValues::_Language = 14;
  Reactivate(*box_);
  world_.Frame(0.02f);
  EXPECT_EQ(Position(), fl::Vec3(960.0f, 680.0f, 0.0f));
}

}  // namespace
