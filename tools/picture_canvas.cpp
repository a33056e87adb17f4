/*
 * Paints by asking a shape for its distance at each pixel's centre and blending the colour into an
 * image that starts fully transparent. Later fills lie over earlier ones, so the order of calls is
 * the order of layers.
 */
#include "picture_canvas.h"

#include <algorithm>

namespace fl::tools {

PictureCanvas::PictureCanvas(int width, int height)
    : image_(Image::Filled(width, height, {0, 0, 0, 0})) {}

void PictureCanvas::Fill(const Shape& shape, glm::vec4 color) {
  Fill(shape, [color](glm::vec2) { return color; });
}

void PictureCanvas::Fill(const Shape& shape, const std::function<glm::vec4(glm::vec2)>& color) {
  const float pixel = 1.0f / float(image_.width);
  for (int y = 0; y < image_.height; ++y) {
    for (int x = 0; x < image_.width; ++x) {
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) * pixel;
      // Half a pixel inside the edge gives 1, the edge itself 0.5, half a pixel outside 0.
      const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const glm::vec4 c = color(p);
      const float a = c.a * coverage;
      std::uint8_t* out = &image_.pixels[(std::size_t(y) * image_.width + x) * 4];
      const glm::vec4 under = glm::vec4(out[0], out[1], out[2], out[3]) / 255.0f;
      // Straight alpha "over".
      const float alpha = a + under.a * (1.0f - a);
      const glm::vec3 rgb =
          alpha > 0.0f ? (glm::vec3(c) * a + glm::vec3(under) * under.a * (1.0f - a)) / alpha
                       : glm::vec3(0.0f);
      // The added 0.5 makes the byte cast round: 255.5 ends as 255.
      const glm::vec4 result = glm::clamp(glm::vec4(rgb, alpha), 0.0f, 1.0f) * 255.0f + 0.5f;
      for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(result[i]);
    }
  }
}

}  // namespace fl::tools
