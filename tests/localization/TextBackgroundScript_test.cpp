/*
 * Checks that a shadow label copies the text of a reference label when it is switched on or
 * updated by hand, and does not follow it in between.
 */
#include "localization/TextBackgroundScript.h"

#include <gtest/gtest.h>

#include "localization_test_support.h"
#include "platform/ui/ui_label.h"

namespace {

class TextBackgroundScriptTest : public localization_testing::LocalizationWorld {
 protected:
  TextBackgroundScriptTest() {
    reference_ = world_.CreateObject("Title")->Add<fl::UiLabel>();
    reference_->text = "Victory";
    // The reference is linked before the shadow is finished, so its first activation already
    // replaces "old".
    shadow_ = Build("Shadow", [this](fl::SceneObject& o) {
      o.Add<fl::UiLabel>()->text = "old";
      o.Add<TextBackgroundScript>()->ReferenceText = reference_;
    });
  }
  const std::string& Shadow() const { return shadow_->Get<fl::UiLabel>()->text; }

  fl::UiLabel* reference_ = nullptr;
  fl::SceneObject* shadow_ = nullptr;
};

TEST_F(TextBackgroundScriptTest, CopiesTheReferenceWhenSwitchedOnOnly) {
  EXPECT_EQ(Shadow(), "Victory");
  reference_->text = "Sieg";
  EXPECT_EQ(Shadow(), "Victory");
  Reactivate(*shadow_);
  EXPECT_EQ(Shadow(), "Sieg");
  // An empty reference is copied like any other text and does not leave the old one standing.
  reference_->text = "";
  shadow_->Get<TextBackgroundScript>()->UpdateText();
  EXPECT_EQ(Shadow(), "");
}

}  // namespace
