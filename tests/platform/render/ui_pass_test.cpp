/*
 * Interface quads are drawn over a black screen and read back at chosen pixels, to pin down
 * placement, clipping, order, render scale and glyph atlas uploads. Each test starts from
 * BlackScreen, fills the frame's ui list and renders it. Pure 0 and 255 channels allow exact
 * comparison. Quad rectangles are a lower-left corner and a size, in pixels from the bottom-left
 * of the screen.
 */
#include "offscreen_gl.h"

#include <gtest/gtest.h>

#include <vector>

namespace fl {
namespace {

using testing::OffscreenGl;
using testing::ScreenPixel;

constexpr glm::ivec4 kBlack{0, 0, 0, 255};
constexpr glm::ivec4 kRed{255, 0, 0, 255};

Frame BlackScreen() {
  Frame frame;
  CameraView camera;
  camera.clearColor = {0, 0, 0, 1};
  frame.cameras.push_back(camera);
  return frame;
}

class UiPassTest : public OffscreenGl {};

// The samples sit right on both sides of the edges. Starting at 10 with a width of 16, the quad
// covers columns 10 to 25, so 9 and 26 must stay black; rows run from 20 to 27 in the same way.
TEST_F(UiPassTest, QuadsLandOnTheirScreenPixels) {
  struct Case {
    const char* name;
    UiQuad quad;
    std::vector<glm::ivec2> red;
    std::vector<glm::ivec2> black;
  };
  const Case cases[] = {
      {"plain",
       {.rect = {{10, 20}, {16, 8}}, .color = {1, 0, 0, 1}},
       {{10, 20}, {25, 27}},
       {{9, 20}, {26, 20}, {10, 19}, {10, 28}}},
      {"clipped to its right half",
       {.rect = {{10, 20}, {16, 8}}, .color = {1, 0, 0, 1}, .clip = ScreenRect{{18, 0}, {64, 64}}},
       {{18, 24}, {25, 24}},
       {{10, 24}, {17, 24}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame = BlackScreen();
    frame.ui.push_back(c.quad);
    const Image image = renderer().RenderToImage(frame, {64, 64});
    for (glm::ivec2 p : c.red) EXPECT_EQ(ScreenPixel(image, p.x, p.y), kRed) << p.x << "," << p.y;
    for (glm::ivec2 p : c.black) {
      EXPECT_EQ(ScreenPixel(image, p.x, p.y), kBlack) << p.x << "," << p.y;
    }
  }
}

// Quads are painted in list order without sorting. The red one comes second and hides the left
// half of the blue one.
TEST_F(UiPassTest, LaterQuadsCoverEarlierOnes) {
  Frame frame = BlackScreen();
  frame.ui.push_back({.rect = {{0, 0}, {64, 64}}, .color = {0, 0, 1, 1}});
  frame.ui.push_back({.rect = {{0, 0}, {32, 64}}, .color = {1, 0, 0, 1}});
  const Image image = renderer().RenderToImage(frame, {64, 64});
  EXPECT_EQ(ScreenPixel(image, 10, 10), kRed);
  EXPECT_EQ(ScreenPixel(image, 50, 10), glm::ivec4(0, 0, 255, 255));
}

// The quad is the lower right quarter of the 64 x 64 window, while the composed picture is only 32
// wide. Column 24 and row 8 must be red; had the quad been placed in reduced pixels, it would
// start at column 32, outside the picture.
TEST_F(UiPassTest, ReducedRenderScaleKeepsQuadsInWindowPixels) {
  renderer().SetRenderScale(0.5f);
  Frame frame = BlackScreen();
  frame.ui.push_back({.rect = {{32, 0}, {32, 32}}, .color = {1, 0, 0, 1}});
  renderer().RenderToWindow(frame, window().Size());
  const Image image = renderer().ReadComposedFrame();
  ASSERT_EQ(image.width, window().Size().x / 2);
  EXPECT_EQ(ScreenPixel(image, image.width * 3 / 4, image.height / 4), kRed);
  EXPECT_EQ(ScreenPixel(image, image.width / 4, image.height / 4), kBlack);
  EXPECT_EQ(ScreenPixel(image, image.width * 3 / 4, image.height * 3 / 4), kBlack);
}

TEST_F(UiPassTest, GlyphQuadsFollowTheAtlasGenerationAndItsDirtyRectangle) {
  // One coverage byte per texel. The frame keeps a pointer to this vector, so it must outlive the
  // renders, and later writes to it are visible through the same pointer.
  std::vector<std::uint8_t> atlas(4 * 4, 255);
  Frame frame = BlackScreen();
  frame.glyphAtlas = {atlas.data(), 4, 4, 0};  // the first generation is uploaded too
  frame.ui.push_back(
      {.rect = {{0, 0}, {16, 16}}, .color = {1, 0, 0, 1}, .kind = UiQuadKind::kGlyph});
  frame.ui.push_back({.rect = {{32, 0}, {16, 16}},
                      .uvRect = {0.0f, 0.5f, 0.5f, 1.0f},  // the atlas's lower left quarter
                      .color = {1, 0, 0, 1},
                      .kind = UiQuadKind::kGlyph});
  EXPECT_EQ(ScreenPixel(renderer().RenderToImage(frame, {64, 64}), 8, 8), kRed);

  std::fill(atlas.begin(), atlas.end(), 0);
  EXPECT_EQ(ScreenPixel(renderer().RenderToImage(frame, {64, 64}), 8, 8), kRed)
      << "nothing marked changed: the old atlas stays";

  // Glyphs added within the generation: only the rectangle named is uploaded.
  frame.glyphAtlas.dirty = {0, 2, 2, 2};
  Image image = renderer().RenderToImage(frame, {64, 64});
  EXPECT_EQ(ScreenPixel(image, 40, 8), kBlack) << "the changed quarter";
  EXPECT_EQ(ScreenPixel(image, 14, 14), kRed) << "outside it, the upload of before";

  frame.glyphAtlas.dirty = {};
  // A changed generation uploads the whole atlas even with an empty dirty rectangle. The numbers
  // need not be consecutive, as this goes from 0 to 2.
  frame.glyphAtlas.generation = 2;
  EXPECT_EQ(ScreenPixel(renderer().RenderToImage(frame, {64, 64}), 14, 14), kBlack);
}

}  // namespace
}  // namespace fl
