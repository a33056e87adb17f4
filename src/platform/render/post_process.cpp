/*
 * Turns a scene texture into a graded picture in four full-screen draws. The bright pass fills
 * bloomA_, two blur passes carry it to bloomB_ and back, and the composite reads the scene on unit
 * 0 and the bloom on unit 1 while writing to output. The bloom targets are kept between calls, so
 * a steady output size allocates nothing.
 */
#include "platform/render/post_process.h"

#include "platform/render/shader_sources.h"

namespace fl {

PostProcess::PostProcess()
    : bright_("bloom bright", shaders::kFullScreenVertex, shaders::kBrightFragment),
      blur_("bloom blur", shaders::kFullScreenVertex, shaders::kBlurFragment),
      composite_("grading", shaders::kFullScreenVertex, shaders::kCompositeFragment) {}

void PostProcess::Apply(GLuint sceneTexture, const PostProcessSettings& settings,
                        RenderTarget& output, RenderStats& stats) {
  // Bloom works at a quarter of the size: cheap, and the blur reaches further.
  const glm::ivec2 bloomSize = glm::max(output.Size() / 4, glm::ivec2(1));
  // Ensure can leave framebuffer 0 bound, so both calls come before the first Bind. A 1280x720
  // output gives 320x180 here.
  bloomA_.Ensure({.size = bloomSize, .samples = 0, .depth = false});
  bloomB_.Ensure({.size = bloomSize, .samples = 0, .depth = false});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);

  bloomA_.Bind();
  bright_.Use();
  bright_.Set("uSource", 0);
  bright_.Set("uThreshold", settings.bloomThreshold);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  triangle_.Draw(stats);

  const glm::vec2 texel = 1.0f / glm::vec2(bloomSize);
  blur_.Use();
  blur_.Set("uSource", 0);
  // Sideways from A to B, then upwards from B to A: a texture must not be sampled while it is
  // being drawn into.
  bloomB_.Bind();
  blur_.Set("uStep", glm::vec2(texel.x, 0.0f));
  glBindTexture(GL_TEXTURE_2D, bloomA_.ColorTexture());
  triangle_.Draw(stats);
  bloomA_.Bind();
  blur_.Set("uStep", glm::vec2(0.0f, texel.y));
  glBindTexture(GL_TEXTURE_2D, bloomB_.ColorTexture());
  triangle_.Draw(stats);

  output.Bind();
  composite_.Use();
  composite_.Set("uScene", 0);
  composite_.Set("uBloom", 1);
  composite_.Set("uBloomStrength", settings.bloomStrength);
  composite_.Set("uContrast", settings.contrast);
  composite_.Set("uSaturation", settings.saturation);
  composite_.Set("uTint", settings.tint);
  composite_.Set("uVignette", settings.vignette);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloomA_.ColorTexture());
  glActiveTexture(GL_TEXTURE0);
  triangle_.Draw(stats);
}

}  // namespace fl
