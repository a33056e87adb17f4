#pragma once
// Names of the 32 collider layers and which pairs of layers interact.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

// A symmetric interaction matrix, all on by default. Out-of-range layers are ignored by the
// setters and interact with nothing.
class CollisionLayers {
 public:
  static bool IsValid(int layer) { return layer >= 0 && layer < kLayerCount; }

  void SetName(int layer, std::string name);
  std::string_view Name(int layer) const;  // empty if unnamed or invalid
  std::optional<int> Find(std::string_view name) const;

  void SetInteracts(int a, int b, bool interacts);
  bool Interacts(int a, int b) const;
  // The layers that interact with `layer`, one bit per layer.
  std::uint32_t Mask(int layer) const;

  bool operator==(const CollisionLayers&) const = default;

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> masks_ = AllOn();

  static std::array<std::uint32_t, kLayerCount> AllOn() {
    std::array<std::uint32_t, kLayerCount> masks;
    masks.fill(kAllLayers);
    return masks;
  }
};

}  // namespace fl
