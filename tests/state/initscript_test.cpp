/*
 * Runs the start-up component for one frame in a small world and checks what it leaves behind: the
 * measured screen, cleared tutorial flags, the loaded save and one scene request, which is
 * recorded instead of carried out.
 */
#include "state/initscript.h"

#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "state_test_support.h"

namespace {

class StartUpTest : public state_testing::StoreTest {};

TEST_F(StartUpTest, FirstFrameMeasuresTheScreenLoadsTheSaveAndOpensTheMainMenu) {
  fl::Screen::SetSize(1280, 720);
  initscript::tutorialLeftPressed = true;
  initscript::tutorialRightPressed = true;
  store().SetInt("MoneyKey", 77);
  // Leaves the store clean, so the last check can tell whether start-up itself wrote anything.
  ASSERT_TRUE(store().Flush());
  // Differs from the stored 77, so the field has to be loaded again to pass.
  initscript::plmoney = 5;

  fl::World world;
  std::vector<fl::SceneRequest> loads;
  world.SetSceneLoader([&](fl::World&, const fl::SceneRequest& r) { loads.push_back(r); });
  world.CreateObject("initscript")->Add<initscript>();
  world.Frame(1.0f / 60.0f);
  // Resized after the frame, so the values checked below must be copies taken during it.
  fl::Screen::SetSize(1920, 1080);

  EXPECT_EQ(initscript::ScreenResX, 1280);
  EXPECT_EQ(initscript::ScreenResY, 720);
  EXPECT_FALSE(initscript::tutorialLeftPressed);
  EXPECT_FALSE(initscript::tutorialRightPressed);
  EXPECT_EQ(initscript::plmoney, 77);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(std::get<int>(loads[0].scene), 1);
  EXPECT_FALSE(store().dirty());
}

}  // namespace
