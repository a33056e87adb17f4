/*
 * Adds the placing component to a fresh battlefield for one graphics level after another and
 * checks, with no frame run, where the camera ends up and which quality level and resolution the
 * screen gets.
 */
#include "battle_ui/CamPosition.h"

#include <gtest/gtest.h>

#include "battle_ui_fixture.h"

namespace battle_ui_test {
namespace {

TEST(CamPositionTest, PlacesTheCameraAndDrawsAtTheGraphicsLevelsShareOfTheNativeSize) {
  struct Case {
    int graphics, quality, width, height;
  } cases[] = {
      {0, 0, 956, 538},  // 1366 × 0.7 = 956.2, 768 × 0.7 = 537.6
      {1, 1, 1161, 653},
      {2, 2, 1366, 768},
      {7, 2, 1366, 768},  // any other level: the native size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.graphics);
    BattleField field;
    field.camera->set_local_position({1.0f, 2.0f, 3.0f});
    // The fixture's camera already opens at 30, so without this 60 the check below would pass even
    // if nothing set the field of view.
    field.camera->Get<fl::Camera>()->field_of_view = 60.0f;
    initscript::startgraphics = c.graphics;
    initscript::ScreenResX = 1366;
    initscript::ScreenResY = 768;
    auto* placement = field.world.CreateObject("Rig")->Add<CamPosition>();
    EXPECT_EQ(placement->cam.get(), field.camera);
    EXPECT_EQ(field.camera->local_position(), fl::Vec3(-12.6f, 9.2f, 0.1f));
    EXPECT_EQ(field.field_of_view(), 30.0f);
    EXPECT_EQ(fl::Screen::quality_level(), c.quality);
    EXPECT_EQ(fl::Screen::resolution_width(), c.width);
    EXPECT_EQ(fl::Screen::resolution_height(), c.height);
  }
  // These values are static and outlive each BattleField, so they would carry over into later
  // tests.
  initscript::startgraphics = 1;
  fl::Screen::SetResolution(0, 0, true);
}

}  // namespace
}  // namespace battle_ui_test
