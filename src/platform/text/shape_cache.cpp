/*
 * Keeps finished layouts in a hash map whose keys own a copy of the request's text. Lookups hash
 * and compare the request directly, so a hit copies no string. That works only while a request and
 * its key hash alike, so the key versions are routed through the request versions.
 */
#include "platform/text/shape_cache.h"

#include <functional>
#include <string_view>

namespace fl {

// The result only views the key's string and must not outlive the key.
TextRequest ShapeCache::AsRequest(const Key& key) {
  return {key.text, key.language, key.pixel_size, key.max_width, key.align, key.bold};
}

std::size_t ShapeCache::Hash::operator()(const TextRequest& request) const {
  std::size_t hash = std::hash<std::string_view>{}(request.text);
  const std::size_t extras[] = {
      static_cast<std::size_t>(request.language), static_cast<std::size_t>(request.pixel_size),
      std::hash<float>{}(request.max_width), static_cast<std::size_t>(request.align),
      static_cast<std::size_t>(request.bold)};
  for (std::size_t extra : extras)
    hash ^= extra + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash;
}

std::size_t ShapeCache::Hash::operator()(const Key& key) const {
  return (*this)(AsRequest(key));
}

bool ShapeCache::Equal::operator()(const Key& a, const Key& b) const {
  return (*this)(AsRequest(a), b);
}

bool ShapeCache::Equal::operator()(const TextRequest& a, const Key& b) const {
  return a.text == b.text && a.language == b.language && a.pixel_size == b.pixel_size &&
         a.max_width == b.max_width && a.align == b.align && a.bold == b.bold;
}

std::shared_ptr<const ShapedText> ShapeCache::Find(const TextRequest& request) const {
  const auto found = entries_.find(request);
  return found == entries_.end() ? nullptr : found->second;
}

void ShapeCache::Store(const TextRequest& request, std::shared_ptr<const ShapedText> shaped) {
  // With a capacity of 4096, storing the 4097th distinct request empties the map and leaves that
  // request as its single entry.
  if (entries_.size() >= capacity_) entries_.clear();
  Key key{std::string(request.text), request.language, request.pixel_size,
          request.max_width,         request.align,    request.bold};
  // An existing entry is replaced, which TextShaper needs when the stored result belongs to an
  // older atlas generation.
  entries_.insert_or_assign(std::move(key), std::move(shaped));
}

}  // namespace fl
