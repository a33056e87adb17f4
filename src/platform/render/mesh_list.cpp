#include "platform/render/mesh_list.h"

#include <bit>

namespace fl {
namespace {

// Mesh ids up to this are looked up in a plain array; the renderer numbers them from 1 up.
constexpr std::uint32_t kDirectMeshes = 1u << 16;

}  // namespace

void MeshList::NoteLayer(Group& group, std::uint8_t layer) {
  if (group.layerOf.empty()) {
    const auto single = std::uint8_t(std::countr_zero(group.layers));
    group.layerOf.assign(group.instances.size(), single);
  }
  group.layerOf.push_back(layer);
}

void MeshList::clear() {
  groupCount_ = 0;
  size_ = 0;
  groupOfKey_.clear();
  if (++fill_ == 0) {  // the counter came round: forget every slot's filling
    byMesh_.assign(byMesh_.size(), MeshSlot{});
    fill_ = 1;
  }
}

std::uint32_t MeshList::GroupOf(MeshId mesh, TextureId texture) {
  const auto id = std::uint32_t(mesh);
  if (id < kDirectMeshes) {
    if (id >= byMesh_.size()) byMesh_.resize(std::size_t(id) + 1);
    MeshSlot& slot = byMesh_[id];
    if (slot.fill != fill_) {
      slot = {fill_, texture, NewGroup(mesh, texture)};
      return slot.group;
    }
    if (slot.texture == texture) return slot.group;
    // The same mesh with another picture: rare, found by both.
  }
  const std::uint64_t key = (std::uint64_t(mesh) << 32) | std::uint64_t(texture);
  if (auto it = groupOfKey_.find(key); it != groupOfKey_.end()) return it->second;
  const std::uint32_t group = NewGroup(mesh, texture);
  groupOfKey_.emplace(key, group);
  return group;
}

std::uint32_t MeshList::NewGroup(MeshId mesh, TextureId texture) {
  const auto g = std::uint32_t(groupCount_++);
  if (groups_.size() <= g) groups_.emplace_back();
  Group& group = groups_[g];
  group.mesh = mesh;
  group.texture = texture;
  group.layers = 0;
  group.instances.clear();
  group.layerOf.clear();
  group.orderOf.clear();
  return g;
}

}  // namespace fl
