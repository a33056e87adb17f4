#pragma once
// An RGBA8 picture in memory, rows from top to bottom, and its PNG files.

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace fl {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  static Image Filled(int width, int height, glm::u8vec4 color);
  // True when the pixel buffer matches the size.
  bool IsValid() const;
  // Column x, row y counted from the top.
  glm::u8vec4 At(int x, int y) const;
};

// Null (with a logged reason) when the file is missing or not a picture.
std::optional<Image> LoadPng(const std::filesystem::path& file);
// False (with a logged reason) when the image is invalid or the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace fl
