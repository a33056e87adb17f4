#include "platform/render/mesh_list.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace fl {
namespace {

// Mesh ids up to this are looked up in a plain array; the renderer numbers them from 1 up.
constexpr std::uint32_t kDirectMeshes = 1u << 16;

}  // namespace

void MeshList::Add(MeshId mesh, TextureId texture, const glm::mat4& model, const glm::vec4& tint,
                   std::uint8_t layer) {
  if (mesh == MeshId::kNone || layer >= 32) return;
  // A mesh already seen with this picture: the usual case, answered inline.
  const auto id = std::uint32_t(mesh);
  const std::uint32_t g =
      id < byMesh_.size() && byMesh_[id].fill == fill_ && byMesh_[id].texture == texture
          ? byMesh_[id].group
          : GroupOf(mesh, texture);
  Group& group = groups_[g];
  const std::uint32_t bit = 1u << layer;
  if ((group.layers | bit) != bit || !group.layerOf.empty()) NoteLayer(group, layer);
  group.layers |= bit;
  // The top three rows of each column, packed: each column's four floats are written 12 bytes
  // after the last, so its unused fourth lands where the next begins, and the tint comes last.
  static_assert(sizeof(InstanceData) == 4 * sizeof(glm::vec3) + sizeof(glm::vec4));
  auto* to = reinterpret_cast<unsigned char*>(&group.instances.emplace_back());
  for (int column = 0; column < 4; ++column) {
    std::memcpy(to + column * sizeof(glm::vec3), &model[column], sizeof(glm::vec4));
  }
  std::memcpy(to + offsetof(InstanceData, tint), &tint, sizeof tint);
  group.orderOf.push_back(size_++);
}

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
