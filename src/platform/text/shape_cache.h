#pragma once
// Shaped labels by everything that shapes them, so an unchanged label costs one lookup.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/text/shaped_text.h"

namespace fl {

class ShapeCache {
 public:
  // When full, the cache starts over; results already handed out stay valid.
  explicit ShapeCache(std::size_t capacity = 4096) : capacity_(capacity) {}

  std::shared_ptr<const ShapedText> Find(const TextRequest& request) const;
  void Store(const TextRequest& request, std::shared_ptr<const ShapedText> shaped);
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Key {
    std::string text;
    Language language;
    int pixel_size;
    float max_width;
    TextAlign align;
    bool bold;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const TextRequest& request) const;
    std::size_t operator()(const Key& key) const;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const;
    bool operator()(const TextRequest& a, const Key& b) const;
    bool operator()(const Key& a, const TextRequest& b) const { return (*this)(b, a); }
  };
  static TextRequest AsRequest(const Key& key);

  std::size_t capacity_;
  std::unordered_map<Key, std::shared_ptr<const ShapedText>, Hash, Equal> entries_;
};

}  // namespace fl
