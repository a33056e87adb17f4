#pragma once
// Colour with alpha over a particle's life: keys at life fractions 0 ... 1, blended linearly,
// held before the first key and after the last.

#include <glm/glm.hpp>

#include <vector>

namespace fl {

class ColorGradient {
 public:
  struct Key {
    float t;
    glm::vec4 color;
  };

  ColorGradient() = default;
  // Keys must be sorted by t; an empty gradient is opaque white everywhere.
  explicit ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {}

  glm::vec4 At(float t) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace fl
