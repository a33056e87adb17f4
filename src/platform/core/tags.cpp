/*
 * Turns tag and layer names into small integers and back, using two process-wide tables that are
 * built on first use. A tag's id is its position in a growing list, so an id from Add holds until
 * Reset cuts the list back to the built-in names. Layers have 32 fixed slots, and an empty name
 * marks a slot as unnamed.
 */
#include "platform/core/tags.h"

#include <array>
#include <vector>

namespace fl {
namespace {

// The order is part of the data: the position is the id, so "Untagged" is 0 and "enemy" is 2.
const char* const kBuiltInTags[] = {
    "Untagged", "ally",  "enemy",      "exploze", "enemyexploze", "SurvivalTankExploze", "allyheal",
    "allybuff", "marsh", "flagholder", "adtag",   "FocusTag",     "MainCamera",
};

std::vector<std::string>& TagNames() {
  static auto* names = [] {
    auto* v = new std::vector<std::string>();
    for (const char* t : kBuiltInTags) v->emplace_back(t);
    return v;
  }();
  return *names;
}

std::array<std::string, Layers::kCount>& LayerNames() {
  static auto* names = [] {
    auto* a = new std::array<std::string, Layers::kCount>();
    (*a)[0] = "Default";
    (*a)[2] = "Ignore Raycast";
    (*a)[5] = "UI";
    return a;
  }();
  return *names;
}

}  // namespace

void Tags::Reset() {
  auto& names = TagNames();
  names.clear();
  for (const char* t : kBuiltInTags) names.emplace_back(t);
}

TagId Tags::Add(std::string_view name) {
  if (auto id = Find(name)) return *id;
  TagNames().emplace_back(name);
  return static_cast<TagId>(TagNames().size() - 1);
}

std::optional<TagId> Tags::Find(std::string_view name) {
  const auto& names = TagNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<TagId>(i);
  }
  return std::nullopt;
}

const std::string& Tags::Name(TagId id) {
  const auto& names = TagNames();
  // An id past the end, such as one kept from before Reset, reads as entry 0.
  return id < names.size() ? names[id] : names[0];
}

void Layers::SetName(int layer, std::string_view name) {
  if (layer >= 0 && layer < kCount) LayerNames()[layer] = std::string(name);
}

const std::string& Layers::Name(int layer) {
  static const std::string empty;
  return layer >= 0 && layer < kCount ? LayerNames()[layer] : empty;
}

std::optional<int> Layers::Find(std::string_view name) {
  const auto& names = LayerNames();
  for (int i = 0; i < kCount; ++i) {
    // Without the empty test, an empty name would match the first unnamed layer.
    if (!names[i].empty() && names[i] == name) return i;
  }
  return std::nullopt;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (auto n : names) {
    // With the default names, "Default" and "UI" give 1 | 32 = 33; an unknown name adds no bit.
    if (auto l = Find(n)) mask |= 1u << *l;
  }
  return mask;
}

}  // namespace fl
