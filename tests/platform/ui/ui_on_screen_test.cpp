/*
 * Draws a canvas off screen through the render service and judges the result by its pixels. The
 * fixture fixes the screen size, attaches the offscreen renderer to the world's render service and
 * creates the canvas; Box hangs a sized element under it, and Draw builds a frame and reads it
 * back as an image. The tests change a component between two draws, so the second image shows
 * whether the change reached the GPU.
 */
#include <gtest/gtest.h>

#include "../components/data_fixture.h"
#include "../render/offscreen_gl.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/render/image.h"
#include "platform/scene_render/render_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"

namespace fl {
namespace {

constexpr glm::ivec2 kScreen{384, 216};  // a fifth of the canvas's reference size

// The interface drawn through the render service, as the windowed run and screenshots do.
class UiOnScreenTest : public testing::OffscreenGl {
 protected:
  void SetUp() override {
    OffscreenGl::SetUp();
    // A skip raised in the base SetUp leaves just that function, so it has to be checked here
    // before the renderer is used.
    if (IsSkipped()) return;
    Screen::SetSize(kScreen.x, kScreen.y);
    world_.Service<RenderService>().Attach(renderer());
    canvas_ = world_.CreateObject("Canvas");
    canvas_->Add<Canvas>();
  }

  SceneObject* Box(const char* name, Vec2 size) {
    SceneObject* o = world_.CreateObject(name, canvas_);
    o->Add<UiRect>()->size = size;
    return o;
  }
  Image Draw() {
    return renderer().RenderToImage(world_.Service<RenderService>().BuildFrame(), kScreen);
  }
  static int BrightPixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) count += image.At(x, y).r > 128;
    }
    return count;
  }

  // Declared before world_, so it is built first and destroyed last, and the world can use the
  // data throughout its life.
  test::DataFixture data_{{}};
  World world_;
  SceneObject* canvas_ = nullptr;
};

TEST_F(UiOnScreenTest, GlyphsAddedAfterTheFirstUploadAreDrawn) {
  auto* label = Box("Label", {1800, 900})->Add<UiLabel>();
  label->fontSize = 300;
  label->text = "I";
  const int first = BrightPixels(Draw());
  EXPECT_GT(first, 0) << "the atlas's first generation reaches the GPU";

  label->text = "OWЖ";  // glyphs new to the atlas, same generation
  // Three missing glyphs would add nothing, so the threshold asks for more light than three copies
  // of the narrow "I" would give.
  EXPECT_GT(BrightPixels(Draw()), 3 * first);
}

TEST_F(UiOnScreenTest, ImagesShowTheirPictureFromThePicturesFolder) {
  std::filesystem::create_directories(data_.root() / "pictures");
  ASSERT_TRUE(
      WritePng(Image::Filled(4, 4, {0, 200, 0, 255}), data_.root() / "pictures/swatch.png"));
  struct Case {
    const char* picture;
    glm::ivec4 expected;
  };
  const Case cases[] = {{"swatch", {0, 200, 0, 255}}, {"no_such_picture", {255, 255, 255, 255}}};
  auto* image = Box("Image", {500, 500})->Add<UiImage>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // The component is reused, so the second case also shows that the swatch is dropped when the
    // new name has no file and plain white is drawn.
    image->picture = {"picture", c.picture};
    EXPECT_EQ(testing::ScreenPixel(Draw(), kScreen.x / 2, kScreen.y / 2), c.expected);
  }
}

}  // namespace
}  // namespace fl
