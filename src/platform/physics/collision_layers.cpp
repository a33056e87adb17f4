/*
 * Stores 32 names and 32 interaction masks, where bit b of masks_[a] tells whether layers a and b
 * interact.
 */
#include "platform/physics/collision_layers.h"

namespace fl {

void CollisionLayers::SetName(int layer, std::string name) {
  if (IsValid(layer)) names_[layer] = std::move(name);
}

std::string_view CollisionLayers::Name(int layer) const {
  return IsValid(layer) ? std::string_view(names_[layer]) : std::string_view();
}

std::optional<int> CollisionLayers::Find(std::string_view name) const {
  // Unnamed layers hold an empty string, so an empty query would otherwise match the first of
  // them.
  if (name.empty()) return std::nullopt;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names_[layer] == name) return layer;
  }
  return std::nullopt;
}

void CollisionLayers::SetInteracts(int a, int b, bool interacts) {
  if (!IsValid(a) || !IsValid(b)) return;
  // Both rows change together to stay symmetric: turning off (0, 3) clears bit 3 in row 0 and bit
  // 0 in row 3.
  const auto bit_a = 1u << a;
  const auto bit_b = 1u << b;
  if (interacts) {
    masks_[a] |= bit_b;
    masks_[b] |= bit_a;
  } else {
    masks_[a] &= ~bit_b;
    masks_[b] &= ~bit_a;
  }
}

bool CollisionLayers::Interacts(int a, int b) const {
  return IsValid(a) && IsValid(b) && (masks_[a] & (1u << b)) != 0;
}

std::uint32_t CollisionLayers::Mask(int layer) const {
  return IsValid(layer) ? masks_[layer] : 0u;
}

}  // namespace fl
