/*
 * Checks that layout turns anchors, pivots, sizes and scales into rectangles in screen pixels. The
 * table cases each build a canvas with one element, run UiService::Layout and compare the
 * rectangle; a last test nests one element in another and then moves it. Positions grow to the
 * right and upwards, and canvas units are set against a reference of 1920 by 1080. The screen size
 * is global, so each test sets it before laying out.
 */
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"

namespace fl {
namespace {

struct LayoutCase {
  const char* name;
  Vec2 screen;
  // x and z inset the two sides, y the bottom and w the top, in canvas units: at 3840 x 2160 a
  // unit is 2 pixels, so a top margin of 20 takes 40 off the height and leaves 2120.
  Vec4 margins;
  // Anchors are fractions of the parent's rectangle and the pivot is a fraction of the element's
  // own. size is added to the span between the anchors: with anchors 0 and 1 across 1920, a width
  // of -100 gives 1820.
  Vec2 anchor_min, anchor_max, pivot, size, position;
  // Scales about the pivot, which stays where it is: a width of 100 scaled by 1.2 about the centre
  // at 960 runs from 900 to 1020.
  Vec3 scale;
  Vec4 expected;  // x, y, width, height in screen pixels
};

class UiLayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // The cases change the global screen size, so the usual one is put back for tests that run
  // later.
  void TearDown() override { Screen::SetSize(1920, 1080); }
};

TEST_P(UiLayoutTest, PlacesTheRectangleInScreenPixels) {
  const LayoutCase& c = GetParam();
  Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  World world;
  SceneObject* root = world.CreateObject("Canvas");
  root->Add<Canvas>()->safeMargins = c.margins;
  SceneObject* element = world.CreateObject("Element", root);
  element->set_local_scale(c.scale);
  auto* rect = element->Add<UiRect>();
  rect->anchorMin = c.anchor_min;
  rect->anchorMax = c.anchor_max;
  rect->pivot = c.pivot;
  rect->size = c.size;
  rect->anchoredPosition = c.position;

  // The fields set above are only inputs; rect() holds the result once Layout has run.
  world.Service<UiService>().Layout();
  const ScreenRect& r = rect->rect();
  // Scaling can leave small rounding errors in floats, so a thousandth of a pixel is allowed.
  EXPECT_NEAR(r.position.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.position.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.size.x, c.expected.z, 1e-3f);
  EXPECT_NEAR(r.size.y, c.expected.w, 1e-3f);
}

const Vec4 kNoMargins{0.0f};
// A unit is the smaller of width / 1920 and height / 1080 in pixels. At 1440 x 1080 that is 0.75,
// so 1920 units just fill the width; at 2400 x 1080 it is 1 and the canvas becomes 2400 units
// wide. The lower-left corner is the anchor point plus the position minus pivot times size: in the
// half-size case x is 960 + 40 - 50 = 950 units, or 475 pixels, and in the corner case 2400 - 10 -
// 200 = 2190.
INSTANTIATE_TEST_SUITE_P(Cases, UiLayoutTest,
                         ::testing::Values(LayoutCase{"Centred",
                                                      {1920, 1080},
                                                      kNoMargins,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 50},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {910, 515, 100, 50}},
                                           LayoutCase{"HalfSizeScreenHalvesEverything",
                                                      {960, 540},
                                                      kNoMargins,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 50},
                                                      {40, 0},
                                                      {1, 1, 1},
                                                      {475, 257.5f, 50, 25}},
                                           LayoutCase{"WideScreenTopRightCorner",
                                                      {2400, 1080},
                                                      kNoMargins,
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {200, 100},
                                                      {-10, -10},
                                                      {1, 1, 1},
                                                      {2190, 970, 200, 100}},
                                           LayoutCase{"FourByThreeFitsTheWidth",
                                                      {1440, 1080},
                                                      kNoMargins,
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {1920, 100},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {0, 0, 1440, 75}},
                                           LayoutCase{"StretchFillsTheScreen",
                                                      {1440, 1080},
                                                      kNoMargins,
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {0, 0, 1440, 1080}},
                                           LayoutCase{"StretchWidthWithInset",
                                                      {1920, 1080},
                                                      kNoMargins,
                                                      {0, 0.5f},
                                                      {1, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {-100, 80},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {50, 500, 1820, 80}},
                                           LayoutCase{"ScaleAboutAPivotAtTheCorner",
                                                      {1920, 1080},
                                                      kNoMargins,
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {100, 50},
                                                      {10, 20},
                                                      {2, 2, 1},
                                                      {10, 20, 200, 100}},
                                           LayoutCase{"ScaleAboutTheCentre",
                                                      {1920, 1080},
                                                      kNoMargins,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 100},
                                                      {0, 0},
                                                      {1.2f, 0.5f, 1},
                                                      {900, 515, 120, 50}},
                                           LayoutCase{"SafeMarginsInsetTheCanvas",
                                                      {3840, 2160},
                                                      {100, 0, 100, 20},
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {200, 0, 3440, 2120}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& p) {
                           // This becomes part of the test's name, so each case name must be
                           // unique and made of plain letters and digits.
                           return std::string(p.param.name);
                         });

TEST(UiRectTest, ChildrenFollowTheParentsScaleAndSettingThePositionSticks) {
  Screen::SetSize(1920, 1080);
  World world;
  SceneObject* root = world.CreateObject("Canvas");
  root->Add<Canvas>();
  SceneObject* panel = world.CreateObject("Panel", root);
  auto* panel_rect = panel->Add<UiRect>();
  panel_rect->size = {400, 200};
  panel->set_local_scale({2, 2, 1});
  SceneObject* icon = world.CreateObject("Icon", panel);
  auto* icon_rect = icon->Add<UiRect>();
  // Anchor and pivot both at (1, 1) pin the icon's upper-right corner to the panel's. The icon's
  // 50 units are doubled by the panel's scale, so it starts at 1360 - 100 = 1260 and 740 - 100 =
  // 640.
  icon_rect->anchorMin = icon_rect->anchorMax = {1, 1};
  icon_rect->pivot = {1, 1};
  icon_rect->size = {50, 50};
  auto& ui = world.Service<UiService>();
  ui.Layout();
  // The panel spans 560 … 1360 x 340 … 740; the icon sits in its top-right corner, doubled.
  EXPECT_EQ(icon_rect->rect().position, Vec2(1260, 640));
  EXPECT_EQ(icon_rect->rect().size, Vec2(100, 100));

  // The position is that of the pivot, here the upper-right corner, so the 100 pixel icon ends up
  // with its lower-left corner at (200, 100).
  icon_rect->set_position({300, 200, 0});
  EXPECT_EQ(icon_rect->position(), Vec3(300, 200, 0));
  // Layout works the rectangle out afresh, so the new position has to be kept in what it reads, or
  // this call would undo the move.
  ui.Layout();
  EXPECT_EQ(icon_rect->position(), Vec3(300, 200, 0));
  EXPECT_EQ(icon_rect->rect().position, Vec2(200, 100));
}

}  // namespace
}  // namespace fl
