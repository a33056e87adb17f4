/*
 * Loads, makes and writes RGBA8 pictures, with stb doing the PNG work. The stb implementation
 * macros belong in just one source file of a program, or its functions get defined twice at link
 * time.
 */
#include "platform/render/image.h"

#include "platform/core/log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstring>

namespace fl {

Image Image::Filled(int width, int height, glm::u8vec4 color) {
  Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    std::memcpy(&image.pixels[i], &color, 4);
  }
  return image;
}

bool Image::IsValid() const {
  return width > 0 && height > 0 && pixels.size() == std::size_t(width) * height * 4;
}

glm::u8vec4 Image::At(int x, int y) const {
  // x and y must lie inside the picture. In one 10 wide, (3, 2) is pixel 23, so its bytes start at
  // 92.
  const std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::optional<Image> LoadPng(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the sizes below
  // use 4 and not `channels`.
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!data) {
    log::Error("Cannot read picture {}: {}", file.string(), stbi_failure_reason());
    return std::nullopt;
  }
  // The pixels are copied because stb owns `data`, which has to go back through stbi_image_free.
  Image image{width, height,
              std::vector<std::uint8_t>(data, data + std::size_t(width) * height * 4)};
  stbi_image_free(data);
  return image;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
  if (!image.IsValid()) {
    log::Error("Cannot write {}: the picture is empty or its size is wrong", file.string());
    return false;
  }
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4)) {
    log::Error("Cannot write picture {}", file.string());
    return false;
  }
  return true;
}

}  // namespace fl
