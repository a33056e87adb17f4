// The battle's own pictures as the game ships them: flag cloths with clean emblems, and capture
// rings that tell the owner by shape as well as by colour.
#include "platform/render/image.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <filesystem>
#include <string>

namespace fl {
namespace {

Image Picture(const std::string& name) {
  const auto image =
      LoadPng(std::filesystem::path(FL_SOURCE_DIR) / "data/pictures" / (name + ".png"));
  EXPECT_TRUE(image) << name;
  return image.value_or(Image::Filled(1, 1, {0, 0, 0, 0}));
}

glm::vec4 At(const Image& image, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * image.width), 0, image.width - 1);
  const int y = std::clamp(static_cast<int>(v * image.height), 0, image.height - 1);
  const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

float Brightness(glm::vec4 c) {
  return (c.r + c.g + c.b) / 3.0f;
}

TEST(BattlePicturesTest, FlagEmblemsAreCleanAndMirrorSymmetric) {
  const Image us = Picture("ui/cloth_us");
  const Image ger = Picture("ui/cloth_ger");
  const Image neutral = Picture("ui/cloth_neutral");
  EXPECT_GT(Brightness(At(us, 0.5f, 0.5f)), 0.85f);    // the white star's heart
  EXPECT_LT(Brightness(At(ger, 0.5f, 0.5f)), 0.15f);   // the black cross's heart
  EXPECT_LT(Brightness(At(ger, 0.5f, 0.26f)), 0.15f);  // its upright arm
  // A regular star and a straight cross mirror about the upright through the middle.
  for (const Image* cloth : {&us, &ger}) {
    int differing = 0;
    for (int y = 0; y < cloth->height; ++y) {
      for (int x = 0; x < cloth->width / 2; ++x) {
        const float u = (x + 0.5f) / cloth->width, v = (y + 0.5f) / cloth->height;
        differing += glm::distance(At(*cloth, u, v), At(*cloth, 1.0f - u, v)) > 0.12f;
      }
    }
    EXPECT_LT(differing, cloth->width * cloth->height / 200);
  }
  // No marks at all on nobody's cloth inside its hem.
  for (float u = 0.1f; u < 0.9f; u += 0.05f) {
    for (float v = 0.1f; v < 0.9f; v += 0.05f) {
      EXPECT_GT(Brightness(At(neutral, u, v)), 0.8f) << u << " " << v;
    }
  }
}

TEST(BattlePicturesTest, CaptureRingsDifferInShapeNotOnlyInColour) {
  // Share of the ring's middle line that is covered.
  const auto covered = [](const Image& ring) {
    int on = 0;
    constexpr int kSamples = 720;
    for (int i = 0; i < kSamples; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / kSamples;
      on += At(ring, 0.5f + 0.43f * std::cos(a), 0.5f + 0.43f * std::sin(a)).a > 0.5f;
    }
    return static_cast<float>(on) / kSamples;
  };
  EXPECT_GT(covered(Picture("ui/ring_player")), 0.99f);   // solid
  const float enemy = covered(Picture("ui/ring_enemy"));  // dashed
  EXPECT_GT(enemy, 0.4f);
  EXPECT_LT(enemy, 0.8f);
  // Smooth edges: between inside and outside the band the alpha passes through middle values.
  const Image player = Picture("ui/ring_player");
  int partial = 0;
  for (float r = 0.36f; r < 0.5f; r += 0.0005f) {
    const float alpha = At(player, 0.5f + r, 0.5f).a;
    partial += alpha > 0.1f && alpha < 0.9f;
  }
  EXPECT_GE(partial, 2);
}

}  // namespace
}  // namespace fl
