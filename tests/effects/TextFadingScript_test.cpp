#include "effects/TextFadingScript.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/ui_label.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A refusal label shown at full opacity fades by its speed and then stays gone; shown again,
// it fades again.
TEST(TextFadingScript, AShownLabelFadesAtItsSpeedUntilItIsGone) {
  fl::World world;
  fl::SceneObject* o = world.CreateUnfinished("NoMoney", nullptr);
  auto* label = o->Add<fl::UiLabel>();
  label->color = {0.9f, 0.3f, 0.2f, 0.0f};
  o->Add<TextFadingScript>()->rychlostmizeni = 0.5f;
  world.FinishConstruction(*o);
  world.Frame(kFrame);
  EXPECT_EQ(label->color.a, 0.0f) << "a hidden label stays hidden";

  label->color.a = 1.0f;
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  EXPECT_NEAR(label->color.a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(label->color.r, 0.9f) << "only the opacity changes";
  for (int i = 0; i < 120; ++i) world.Frame(kFrame);
  EXPECT_LE(label->color.a, 0.0f);
  EXPECT_GT(label->color.a, -0.01f) << "stops once gone";
}

}  // namespace
