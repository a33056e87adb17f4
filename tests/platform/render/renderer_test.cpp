/*
 * Small frames are drawn through the shared hidden-window renderer, and the pixels or draw
 * statistics that come back are checked. A typical test builds a Frame with one camera at z = -3,
 * adds one kind of content, calls RenderToImage and compares sampled pixels with the expected
 * colour through Bytes and ExpectNear. The renderer outlives the tests, so uploaded meshes are
 * released at the end of the tests that use them, while the fixture's SetUp puts quality and
 * render scale back. ScreenPixel counts rows from the bottom, Image::At from the top.
 */
#include "platform/render/renderer.h"

#include "offscreen_gl.h"
#include "platform/render/image.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <filesystem>

namespace fl {
namespace {

using testing::OffscreenGl;
using testing::ScreenPixel;

// As bytes this is (51, 102, 153). The three channels differ, so swapped channels would show up in
// a comparison.
constexpr glm::vec4 kClear{0.2f, 0.4f, 0.6f, 1.0f};
constexpr glm::vec4 kAlbedo{0.8f, 0.4f, 0.2f, 1.0f};

// A unit cube with one normal per face, all in one colour.
Mesh Cube(glm::vec4 color) {
  Mesh mesh;
  const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0),
                                            glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                            glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
  for (const glm::vec3& n : normals) {
    // The helper axis u must not be parallel to n, or the cross product below would be zero. Faces
    // along y therefore take x, the others take y.
    const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // With v = n x u, the axes u, v and n are right-handed, so the four corners run in the same
    // sense around the outward normal on each face. For n = +x, u is +y and v is +z.
    const glm::vec3 v = glm::cross(n, u);
    const auto base = std::uint32_t(mesh.vertices.size());
    for (const glm::vec2 c :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      // Corners lie at -1 or +1 on each axis before the halving, so the cube spans -0.5 to 0.5.
      // Corners are not shared between faces, because each face needs its own normal: 24 vertices
      // in all.
      mesh.vertices.push_back({(n + u * c.x + v * c.y) * 0.5f, n, color, {0, 0}});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. Six faces give 36 indices, which
    // is the 12 triangles per cube that the statistics test counts on.
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

CameraView CameraLookingForward() {
  CameraView camera;
  camera.position = {0, 0, -3};
  camera.clearColor = kClear;
  return camera;
}

// Rounds to the nearest byte value, so 0.2 becomes 51. Inputs are expected in 0 to 1, as nothing
// is clamped here.
glm::ivec4 Bytes(glm::vec4 color) {
  return glm::ivec4(glm::round(color * 255.0f));
}

// The default tolerance of 3 steps out of 255 absorbs rounding in shading and in the stored
// picture. Alpha is compared like the colour channels.
void ExpectNear(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 3) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
  }
}

class RendererTest : public OffscreenGl {};

// The face looks straight into the sun, so its brightness is sun plus ambient, and the albedo is
// multiplied by that. For 0.5 + 0.25 = 0.75 the red channel is 0.8 * 0.75 * 255 = 153.
TEST_F(RendererTest, CubeInFrontOfCameraShowsItsLitColourOverTheClearColour) {
  struct Case {
    int quality;
    glm::vec3 sun;
    glm::vec3 ambient;
    float brightness;  // what the face facing the camera should get
  };
  const Case cases[] = {
      {0, glm::vec3(1.0f), glm::vec3(0.0f), 1.0f},
      {0, glm::vec3(0.5f), glm::vec3(0.25f), 0.75f},
      {2, glm::vec3(0.6f), glm::vec3(0.1f), 0.7f},  // multisampled, with shadow maps
  };
  const MeshId cube = renderer().UploadMesh(Cube(kAlbedo));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    // The last case leaves quality at 2 on the shared renderer. The next test is unaffected only
    // because SetUp selects 0 again.
    renderer().SetQuality(c.quality);
    Frame frame;
    frame.cameras.push_back(CameraLookingForward());
    // The sun shines along +z, straight onto the face the camera sees.
    frame.lighting = {.sunDirection = {0, 0, 1},
                      .sunColor = c.sun,
                      .ambient = c.ambient,
                      .skyTint = glm::vec3(0.0f),
                      .groundTint = glm::vec3(0.0f)};
    frame.meshes.push_back({.mesh = cube});
    const Image image = renderer().RenderToImage(frame, {64, 64});
    ASSERT_EQ(image.width, 64);
    ExpectNear(ScreenPixel(image, 32, 32),
               Bytes(glm::vec4(glm::vec3(kAlbedo) * c.brightness, 1.0f)));
    // Opposite corners lie outside the cube's outline, so they show that the clear colour passes
    // through unlit at both quality levels.
    ExpectNear(ScreenPixel(image, 0, 0), Bytes(kClear));
    ExpectNear(ScreenPixel(image, 63, 63), Bytes(kClear));
  }
  renderer().ReleaseMesh(cube);
}

// Draw calls are compared with those of a one-cube frame instead of a fixed number, so draws that
// do not depend on the instance count cancel out. Three meshes may then add exactly two calls.
TEST_F(RendererTest, InstancesOfOneMeshAreOneDrawCall) {
  const MeshId a = renderer().UploadMesh(Cube(kAlbedo));
  const MeshId b = renderer().UploadMesh(Cube(kAlbedo));
  const MeshId c = renderer().UploadMesh(Cube(kAlbedo));
  const MeshId meshes[] = {a, b, c};
  auto drawCalls = [&](int count, int kinds) {
    Frame frame;
    frame.cameras.push_back(CameraLookingForward());
    for (int i = 0; i < count; ++i) {
      // Lays the cubes out in rows of 40, far in front of the camera. A thousand of them fill 25
      // rows, with x from -20 to 19 and y from -6 to 6.
      const glm::vec3 at(float(i % 40) - 20.0f, float(i / 40) * 0.5f - 6.0f, 30.0f);
      // The meshes alternate a, b, c, a and so on, so equal ones are not neighbours in the list.
      // The renderer has to group them itself to reach one draw per mesh.
      frame.meshes.push_back(
          {.mesh = meshes[i % kinds], .model = glm::translate(glm::mat4(1.0f), at)});
    }
    renderer().RenderToImage(frame, {64, 64});
    // The statistics describe the latest frame, so they are taken before the next call renders
    // again.
    return renderer().LastFrameStats();
  };
  const RenderStats one = drawCalls(1, 1);
  const RenderStats thousand = drawCalls(1000, 1);
  const RenderStats thousandOfThree = drawCalls(1000, 3);
  EXPECT_EQ(thousand.drawCalls, one.drawCalls);
  EXPECT_EQ(thousandOfThree.drawCalls, one.drawCalls + 2);
  EXPECT_EQ(thousand.triangles, 12u * 1000u);
  EXPECT_EQ(thousand.meshInstances, 1000u);
  for (MeshId id : meshes) renderer().ReleaseMesh(id);
}

// Half of the bar is filled: the sample left of the centre column must be green and the one to its
// right red. The colours are expected unshaded, and the third sample, 18 pixels higher, must miss
// the bar.
TEST_F(RendererTest, HealthBarFacesTheCameraAndFillsFromTheLeft) {
  Frame frame;
  frame.cameras.push_back(CameraLookingForward());
  frame.healthBars.push_back({.position = {0, 0, 0},
                              .size = {2.0f, 0.5f},
                              .fill = 0.5f,
                              .fillColor = {0, 1, 0, 1},
                              .backColor = {1, 0, 0, 1}});
  const Image image = renderer().RenderToImage(frame, {64, 64});
  ExpectNear(ScreenPixel(image, 26, 32), {0, 255, 0, 255});
  ExpectNear(ScreenPixel(image, 38, 32), {255, 0, 0, 255});
  ExpectNear(ScreenPixel(image, 32, 50), Bytes(kClear));
}

// The trail vector points from tail to head, so the tail sits at position minus trail. Both
// samples lie six pixels from the centre, and the one on the head side must be the brighter.
TEST_F(RendererTest, StreakParticleIsALongThinLineBrightestAtItsHead) {
  Frame frame;
  frame.cameras.push_back(CameraLookingForward());
  // From x = -1 (tail) to x = +1 (head), 0.1 wide.
  frame.particles.push_back({.position = {1, 0, 0},
                             .size = 0.1f,
                             .color = {1, 1, 1, 1},
                             .look = ParticleLook::kStreak,
                             .trail = {2, 0, 0}});
  const Image image = renderer().RenderToImage(frame, {64, 64});
  const int clear = Bytes(kClear).r;
  const int head = ScreenPixel(image, 38, 32).r;
  const int tail = ScreenPixel(image, 26, 32).r;
  // The clear colour's red is 51, so the head side must exceed 111 and the tail side 61.
  EXPECT_GT(head, clear + 60);
  EXPECT_GT(tail, clear + 10);
  EXPECT_GT(head, tail);
  ExpectNear(ScreenPixel(image, 32, 40), Bytes(kClear));  // thin: nothing above the line
}

// Bloom, contrast, saturation and tint are given neutral values, which leaves the vignette as the
// only visible effect. It must spare the centre and take more than 40 steps of blue off the
// corner, where the plain picture has about 153.
TEST_F(RendererTest, PostProcessingDarkensTheCornersOnlyWhenEnabled) {
  Frame frame;
  frame.cameras.push_back(CameraLookingForward());
  frame.postProcess = {.enabled = false,
                       .bloomStrength = 0.0f,
                       .contrast = 1.0f,
                       .saturation = 1.0f,
                       .tint = glm::vec3(1.0f),
                       .vignette = 0.6f};
  const Image plain = renderer().RenderToImage(frame, {64, 64});
  frame.postProcess.enabled = true;
  const Image graded = renderer().RenderToImage(frame, {64, 64});
  ExpectNear(ScreenPixel(plain, 0, 0), Bytes(kClear));
  ExpectNear(ScreenPixel(graded, 32, 32), Bytes(kClear));
  EXPECT_LT(ScreenPixel(graded, 0, 0).b, ScreenPixel(plain, 0, 0).b - 40);
}

TEST_F(RendererTest, MeshWhoseIndicesLeaveItsVerticesIsRefused) {
  Mesh broken = Cube(kAlbedo);
  // Valid indices are 0 to 23, so 24 is the smallest one that points outside. Only the last index
  // is changed, which means a check of the first few would not catch it.
  broken.indices.back() = std::uint32_t(broken.vertices.size());
  EXPECT_EQ(renderer().UploadMesh(broken), MeshId::kNone);
  EXPECT_EQ(renderer().UploadMesh(Mesh{}), MeshId::kNone);
}

// The sizes differ so that swapped width and height would be noticed, and the square sits in one
// corner so that a flipped picture would be too.
TEST_F(RendererTest, ScreenshotRoundTripsThroughPngTheRightWayUp) {
  Frame frame;
  frame.cameras.push_back(CameraLookingForward());
  // A white square in the top-left corner of a 48 x 32 screen.
  frame.ui.push_back({.rect = {{0, 24}, {8, 8}}, .color = {1, 1, 1, 1}});
  renderer().RenderToImage(frame, {48, 32});
  const auto file = std::filesystem::temp_directory_path() / "fl_render_screenshot.png";
  // Saves the frame just rendered, so no other render may come between. The returned image is not
  // needed here.
  ASSERT_TRUE(renderer().SaveScreenshot(file));
  const std::optional<Image> loaded = LoadPng(file);
  // The file is removed before the load is asserted, so a failed load does not leave it behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 48);
  EXPECT_EQ(loaded->height, 32);
  // Row 2 is near the top of the file and inside the square. Row 29 is near the bottom, where an
  // upside-down picture would have the square instead.
  ExpectNear(glm::ivec4(loaded->At(2, 2)), {255, 255, 255, 255});
  ExpectNear(glm::ivec4(loaded->At(2, 29)), Bytes(kClear));
}

}  // namespace
}  // namespace fl
