#pragma once
// A value over a particle's life: keys at life fractions 0 ... 1, straight lines between them,
// held flat before the first key and after the last.

#include <vector>

namespace fl {

class SizeCurve {
 public:
  struct Key {
    float t;
    float value;
  };

  SizeCurve() = default;
  // Keys must be sorted by t; an empty curve is 1 everywhere.
  explicit SizeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  float At(float t) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace fl
