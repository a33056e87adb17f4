/*
 * Checks both directions of the black overlay fade, by frames when clearing and by fixed steps
 * when darkening. The fixture builds a full-screen panel and a fadeinscript that drives its
 * opacity, and each test advances the world and reads the opacity back. The request to darken is a
 * static flag shared by all overlays, which a newly built overlay clears.
 */
#include "battle_ui/fadeinscript.h"

#include <gtest/gtest.h>

#include "battle_ui_fixture.h"

namespace battle_ui_test {
namespace {

class FadeTest : public ::testing::Test {
 protected:
  fadeinscript* Overlay(bool fadeout) {
    fl::SceneObject* image = field_.Panel("Black", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    image->Get<fl::UiImage>()->color = {0.0f, 0.0f, 0.0f, 1.0f};
    fl::SceneObject* o = field_.world.CreateUnfinished("Fade", nullptr);
    auto* fade = o->Add<fadeinscript>();
    fade->AlphaObj = image;
    fade->fadeout = fadeout;
    // The fields are set before this call because the script's start-up runs inside it: the tests
    // see its effects before the first frame.
    field_.world.FinishConstruction(*o);
    return fade;
  }
  static float Opacity(const fadeinscript* fade) { return fade->AlphaImage->color.a; }

  BattleField field_;
};

TEST_F(FadeTest, AFadeInOverlayClearsOneStepPerFrame) {
  fadeinscript::aktivovano = true;
  const fadeinscript* fade = Overlay(true);
  EXPECT_FALSE(fadeinscript::aktivovano) << "a request never outlives its scene";
  // Ten frames take the opacity from 1 to 0.5, a step of 0.05, so twenty clear it.
  field_.Step(10);
  EXPECT_NEAR(Opacity(fade), 0.5f, 1e-5f);
  field_.Step(10);
  EXPECT_NEAR(Opacity(fade), 0.0f, 1e-5f);
}

TEST_F(FadeTest, AFadeOutOverlayWaitsForTheRequestThenDarkensOneStepPerFixedStep) {
  fadeinscript* fade = Overlay(false);
  EXPECT_EQ(fade->AlphaImage->color, fl::Vec4(0.0f, 0.0f, 0.0f, 0.0f));
  // Frames one fixed step long, so each frame runs exactly one step.
  auto steps = [this](int n) {
    for (int i = 0; i < n; ++i) field_.world.Frame(fl::Clock::kFixedStep);
  };
  steps(30);
  EXPECT_EQ(Opacity(fade), 0.0f);
  fade->AktivujRoztmivani();
  fadeinscript::aktivovano = true;  // asked twice: no faster
  steps(10);
  EXPECT_NEAR(Opacity(fade), 0.5f, 1e-5f);
  steps(10);
  EXPECT_NEAR(Opacity(fade), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace battle_ui_test
