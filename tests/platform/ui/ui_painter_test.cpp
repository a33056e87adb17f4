/*
 * Checks what the UI service produces before any drawing: the glyphs a label is shaped into and
 * the quads appended to a frame. The fixture sets a 1920 by 1080 screen and one canvas, and Box
 * adds centred elements to it. The tests set component fields, call the service directly and
 * compare positions, colours and areas with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/render/frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"
#include "platform/ui/ui_text.h"

namespace fl {
namespace {

class UiPainterTest : public ::testing::Test {
 protected:
  UiPainterTest() {
    Screen::SetSize(1920, 1080);
    canvas_ = world_.CreateObject("Canvas");
    canvas_->Add<Canvas>();
  }
  // The language is static and outlives the fixture, so it is put back to 0 for the tests that
  // follow.
  ~UiPainterTest() override { UiText::SetLanguage(0); }

  SceneObject* Box(const char* name, Vec2 size) {
    SceneObject* o = world_.CreateObject(name, canvas_);
    o->Add<UiRect>()->size = size;
    return o;
  }

  World world_;
  SceneObject* canvas_;
};

TEST_F(UiPainterTest, LabelsShapeInTheCurrentLanguageWithoutMissingGlyphs) {
  struct Case {
    int language;
    const char* text;
  };
  const Case cases[] = {{11, "النصر قريب 44"}, {6, "前進せよ、兵士たち"}};
  auto* label = Box("Label", {600, 100})->Add<UiLabel>();
  auto& ui = world_.Service<UiService>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(UiText::SetLanguage(c.language));
    label->text = c.text;
    const auto shaped = ui.ShapeLabel(*label);
    ASSERT_TRUE(shaped.has_value());
    EXPECT_EQ(shaped->missing_glyphs, 0);
    EXPECT_GT(shaped->glyphs.size(), 5u);
  }
  // A refused language leaves the last accepted one in place, here 6 from the second case.
  EXPECT_FALSE(UiText::SetLanguage(14));
  EXPECT_EQ(UiText::language(), 6);
}

TEST_F(UiPainterTest, QuadsFollowHierarchyOrderFillsAndGroupAlpha) {
  SceneObject* back = Box("Back", {200, 100});
  auto* image = back->Add<UiImage>();
  image->color = {1, 0, 0, 1};
  image->fillMethod = FillMethod::kHorizontal;
  image->fillAmount = 0.25f;
  back->Add<CanvasGroup>()->alpha = 0.5f;
  auto* label = Box("Text", {400, 100})->Add<UiLabel>();
  label->text = "Go";
  label->overflow = false;

  Frame frame;
  world_.Service<UiService>().AppendUiQuads(frame);
  // One quad for the image and at least one for each of the two letters in "Go".
  ASSERT_GE(frame.ui.size(), 3u);
  const UiQuad& fill = frame.ui[0];
  // The 200 by 100 box is centred: 960 - 100 = 860 and 540 - 50 = 490. A fill of 0.25 keeps the
  // left 50 of its 200 units and cuts the picture's width to the same quarter, so the picture is
  // cropped and not squeezed.
  EXPECT_EQ(fill.rect.position, Vec2(860, 490));
  EXPECT_EQ(fill.rect.size, Vec2(50, 100));
  EXPECT_EQ(fill.uvRect, Vec4(0, 0, 0.25f, 1));
  // The group's alpha multiplies the image's own: 1 * 0.5.
  EXPECT_EQ(fill.color, Vec4(1, 0, 0, 0.5f));
  for (std::size_t i = 1; i < frame.ui.size(); ++i) {
    const UiQuad& glyph = frame.ui[i];
    EXPECT_EQ(glyph.kind, UiQuadKind::kGlyph);
    ASSERT_TRUE(glyph.clip.has_value());
    // The centred 400 by 100 label starts at x = 960 - 200 = 760 and ends at y = 540 + 50 = 590.
    EXPECT_GE(glyph.rect.position.x, 760.0f);
    EXPECT_LE(glyph.rect.position.y + glyph.rect.size.y, 590.0f);
  }
  EXPECT_NE(frame.glyphAtlas.pixels, nullptr);
}

TEST_F(UiPainterTest, ARadialFillCoversTheSweptPartOnly) {
  auto* image = Box("Dial", {320, 320})->Add<UiImage>();
  image->fillMethod = FillMethod::kRadial;
  struct Case {
    float amount;
    float covered;  // share of the area
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}}) {
    image->fillAmount = c.amount;
    // AppendUiQuads adds to what the frame holds, so every case needs a new frame or the areas
    // would pile up.
    Frame frame;
    world_.Service<UiService>().AppendUiQuads(frame);
    float area = 0.0f;
    // A sector is measured by the total area of its quads. For 0.25 they must add up to about
    // 25600 of the 102400 square units, within one percent of the whole.
    for (const UiQuad& q : frame.ui) area += q.rect.size.x * q.rect.size.y;
    EXPECT_NEAR(area / (320.0f * 320.0f), c.covered, 0.01f) << c.amount;
  }
}

}  // namespace
}  // namespace fl
