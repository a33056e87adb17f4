#include "platform/render/model_icon.h"

#include "offscreen_gl.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace fl {
namespace {

using testing::OffscreenGl;

// One triangle-pair square in the xy plane, facing the viewer in front of it (-z side).
Mesh Square(glm::vec4 color) {
  Mesh mesh;
  for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    mesh.vertices.push_back({glm::vec3(c * 0.5f, 0.0f), {0, 0, 1}, color, {0, 0}});
  }
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

class ModelIconRenderTest : public OffscreenGl {};

TEST_F(ModelIconRenderTest, ModelFillsTheMiddleOfATransparentPicture) {
  Model model;
  // Facing +z: the icon camera looks at the model's front from its right.
  model.parts.push_back({.name = "board",
                         .rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)),
                         .mesh = Square({0.9f, 0.9f, 0.9f, 1})});
  const Image icon = RenderModelIcon(renderer(), model, 48);
  ASSERT_EQ(icon.width, 48);
  ASSERT_EQ(icon.height, 48);
  EXPECT_EQ(icon.At(24, 24).a, 255);
  EXPECT_GT(icon.At(24, 24).r, 60);
  EXPECT_EQ(icon.At(0, 0).a, 0);
  EXPECT_EQ(icon.At(47, 47).a, 0);
}

// A unit's card must show its face: a red plate on the model's front (+z) and a blue one on
// its back, and the picture's middle is red. A tall thin model fills most of the height.
TEST_F(ModelIconRenderTest, ShowsTheModelsFrontAndFillsThePictureWithIt) {
  Model model;
  model.parts.push_back({.name = "front",
                         .position = {0.0f, 0.0f, 0.05f},
                         .scale = {0.5f, 2.0f, 1.0f},
                         .mesh = Square({0.9f, 0.1f, 0.1f, 1})});
  model.parts.push_back({.name = "back",
                         .position = {0.0f, 0.0f, -0.05f},
                         .scale = {0.5f, 2.0f, 1.0f},
                         .mesh = Square({0.1f, 0.1f, 0.9f, 1})});
  const Image icon = RenderModelIcon(renderer(), model, 64);
  EXPECT_GT(icon.At(32, 32).r, icon.At(32, 32).b * 2) << "the icon shows the model's back";
  int top = 64, bottom = -1;
  for (int y = 0; y < 64; ++y) {
    if (icon.At(32, y).a == 0) continue;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_GT(bottom - top, 64 * 3 / 4) << "the model fills too little of the picture";
}

}  // namespace
}  // namespace fl
