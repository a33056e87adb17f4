#pragma once
// A picture painted with shapes given as signed distances (negative inside), in units where the
// picture is 1 wide and y runs down. Edges are smoothed over one pixel.

#include "platform/render/image.h"

#include <glm/glm.hpp>

#include <functional>

namespace fl::tools {

using Shape = std::function<float(glm::vec2)>;

class PictureCanvas {
 public:
  PictureCanvas(int width, int height);

  // Height over width, the largest y inside the picture.
  float aspect() const { return float(image_.height) / float(image_.width); }
  // Paints the colour over what is there, where the shape covers.
  void Fill(const Shape& shape, glm::vec4 color);
  // As Fill, with a colour that varies over the picture.
  void Fill(const Shape& shape, const std::function<glm::vec4(glm::vec2)>& color);

  const Image& image() const { return image_; }

 private:
  Image image_;
};

}  // namespace fl::tools
