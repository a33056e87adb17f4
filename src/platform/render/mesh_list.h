#pragma once
// A frame's mesh instances, grouped by mesh and picture as they are added, so that drawing them
// needs no second pass to sort them, nor a second copy when a camera takes them all.

#include "platform/render/render_ids.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_map>
#include <vector>

namespace fl {

struct MeshInstance {
  MeshId mesh = MeshId::kNone;
  glm::mat4 model{1.0f};
  glm::vec4 tint{1.0f};  // multiplies the vertex colours
  TextureId texture = TextureId::kWhite;
  std::uint8_t layer = 0;
};

// One instance as the vertex shader reads it. The model matrix's last row is always 0 0 0 1,
// so only its top three rows are kept.
struct InstanceData {
  // Left unset, so that a list can grow by one before the instance is written in.
  InstanceData() {}

  glm::mat4x3 model;
  glm::vec4 tint;
};

class MeshList {
 public:
  // The instances of one mesh and picture, in the order they were added.
  struct Group {
    MeshId mesh = MeshId::kNone;
    TextureId texture = TextureId::kWhite;
    std::uint32_t layers = 0;  // a bit for each layer one of them is on
    std::vector<InstanceData> instances;
    // By instance, once the group has instances on two layers; until then, empty: they are all
    // on the one layer in `layers`.
    std::vector<std::uint8_t> layerOf;
    std::vector<std::uint32_t> orderOf;  // by instance: its place among all added
  };

  // An instance without a mesh, or on a layer past 31, is never drawn and so not kept.
  void push_back(const MeshInstance& instance) {
    Add(instance.mesh, instance.texture, instance.model, instance.tint, instance.layer);
  }
  // Inline: a frame adds every part of every model this way.
  void Add(MeshId mesh, TextureId texture, const glm::mat4& model, const glm::vec4& tint,
           std::uint8_t layer) {
    if (mesh == MeshId::kNone || layer >= 32) return;
    // A mesh already seen with this picture is the usual case.
    const auto id = std::uint32_t(mesh);
    const std::uint32_t g =
        id < byMesh_.size() && byMesh_[id].fill == fill_ && byMesh_[id].texture == texture
            ? byMesh_[id].group
            : GroupOf(mesh, texture);
    Group& group = groups_[g];
    const std::uint32_t bit = 1u << layer;
    if ((group.layers | bit) != bit || !group.layerOf.empty()) NoteLayer(group, layer);
    group.layers |= bit;
    // The top three rows of each column, packed: each column's four floats are written 12
    // bytes after the last, so its unused fourth lands where the next begins, and the tint
    // comes last.
    static_assert(sizeof(InstanceData) == 4 * sizeof(glm::vec3) + sizeof(glm::vec4));
    auto* to = reinterpret_cast<unsigned char*>(&group.instances.emplace_back());
    for (int column = 0; column < 4; ++column) {
      std::memcpy(to + column * sizeof(glm::vec3), &model[column], sizeof(glm::vec4));
    }
    std::memcpy(to + offsetof(InstanceData, tint), &tint, sizeof tint);
    group.orderOf.push_back(size_++);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Empties the list and keeps the groups' memory for the next frame.
  void clear();
  // In the order of their first instance.
  std::span<const Group> Groups() const { return {groups_.data(), groupCount_}; }

 private:
  std::uint32_t GroupOf(MeshId mesh, TextureId texture);
  // Keeps the layer of each instance from the first time a group has two.
  static void NoteLayer(Group& group, std::uint8_t layer);
  std::uint32_t NewGroup(MeshId mesh, TextureId texture);

  std::vector<Group> groups_;  // the first groupCount_ in use; more kept than in use
  std::size_t groupCount_ = 0;
  std::uint32_t size_ = 0;
  // By mesh id: the group of that mesh with the picture it was first seen with, valid while
  // `fill` is this filling's number, so nothing needs clearing between frames.
  struct MeshSlot {
    std::uint32_t fill = 0;
    TextureId texture = TextureId::kWhite;
    std::uint32_t group = 0;
  };
  std::vector<MeshSlot> byMesh_;
  std::uint32_t fill_ = 1;
  // Mesh ids past the array's reach, and a mesh seen with a second picture.
  std::unordered_map<std::uint64_t, std::uint32_t> groupOfKey_;
};

}  // namespace fl
