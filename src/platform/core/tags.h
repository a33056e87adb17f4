#pragma once
// Tags and layer names. Tags are interned: comparing them is comparing small integers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

using TagId = std::uint16_t;

class Tags {
 public:
  // The built-in list; data may add more (see AddTag).
  static void Reset();
  static TagId Add(std::string_view name);
  static std::optional<TagId> Find(std::string_view name);
  static const std::string& Name(TagId id);
};

class Layers {
 public:
  static constexpr int kCount = 32;
  static void SetName(int layer, std::string_view name);
  static const std::string& Name(int layer);
  static std::optional<int> Find(std::string_view name);
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);
};

}  // namespace fl
