/*
 * Checks how an element's local scale follows the language: a language's own vector replaces the
 * scale, and a vector of practically zero brings back the scale the element had at creation. Each
 * test builds an object with its fields already filled in, changes the saved language, then
 * switches the object on again or calls UpdateScale.
 */
#include "localization/LocalizationScaleChanger.h"

#include <gtest/gtest.h>

#include "localization_test_support.h"
#include "platform/ui/ui_rect.h"

namespace {

class LocalizationScaleChangerTest : public localization_testing::LocalizationWorld {
 protected:
  // An element of scale (0.5, 0.5, 1) with a German scale of (1.2, 1.2, 1).
  LocalizationScaleChanger& Changer(fl::Vec3 english = fl::Vec3(0.0f)) {
    // The scale is set while the object is still being built, so (0.5, 0.5, 1) is what the
    // component remembers as its start.
    fl::SceneObject* o = Build("Button", [&](fl::SceneObject& object) {
      object.Add<fl::UiRect>();
      object.set_local_scale({0.5f, 0.5f, 1.0f});
      auto* changer = object.Add<LocalizationScaleChanger>();
      changer->_GermanOffset = {1.2f, 1.2f, 1.0f};
      changer->_EnglishOffset = english;
    });
    return *o->Get<LocalizationScaleChanger>();
  }
};

TEST_F(LocalizationScaleChangerTest, TakesTheLanguagesScaleOrTheScaleAtCreation) {
  struct Case {
    const char* what;
    int language;
    fl::Vec3 english;
    fl::Vec3 expected;
  };
  // The last two cases bracket the tolerance for "none": 0.000001 falls inside it, 0.001 outside.
  // A vector that counts is taken whole, zeros in y and z included.
  const Case cases[] = {
      {"German has its own", 2, fl::Vec3(0.0f), {1.2f, 1.2f, 1.0f}},
      {"English has none", 0, fl::Vec3(0.0f), {0.5f, 0.5f, 1.0f}},
      {"a tiny vector counts as none", 0, {0.000001f, 0.0f, 0.0f}, {0.5f, 0.5f, 1.0f}},
      {"a small vector is a scale", 0, {0.001f, 0.0f, 0.0f}, {0.001f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLanguage(2);  // created under German, then switched on again under the case's
    LocalizationScaleChanger& changer = Changer(c.english);
    SavedValues::_Language = c.language;
    Reactivate(changer.object());
    EXPECT_EQ(changer.object().local_scale(), c.expected);
  }
}

TEST_F(LocalizationScaleChangerTest, AnIndexOutsideTheTableLeavesTheScale) {
  LocalizationScaleChanger& changer = Changer();
  // A scale of 3 is neither the start nor the German one, so either being written would show.
  changer.object().set_local_scale({3.0f, 3.0f, 3.0f});
  SavedValues::_Language = 14;
  changer.UpdateScale();
  EXPECT_EQ(changer.object().local_scale(), fl::Vec3(3.0f));
}

TEST_F(LocalizationScaleChangerTest, WithoutARectangleItStaysInert) {
  SetLanguage(2);
  fl::SceneObject* o = Build("Plain", [](fl::SceneObject& object) {
    object.Add<LocalizationScaleChanger>()->_GermanOffset = {2.0f, 2.0f, 2.0f};
  });
  o->Get<LocalizationScaleChanger>()->UpdateScale();
  EXPECT_EQ(o->local_scale(), fl::Vec3(1.0f));
}

}  // namespace
