#include "platform/render/instance_batcher.h"

#include <algorithm>

namespace fl {
namespace {

bool Selected(const MeshInstance& instance, std::uint32_t layerMask) {
  return instance.mesh != MeshId::kNone && instance.layer < 32 &&
         (layerMask & (1u << instance.layer)) != 0;
}

// Mesh ids up to this are looked up in a plain array; the renderer numbers them from 1 up.
constexpr std::uint32_t kDirectMeshes = 1u << 16;

}  // namespace

std::uint32_t InstanceBatcher::BatchOf(MeshId mesh, TextureId texture) {
  const auto id = std::uint32_t(mesh);
  if (id < kDirectMeshes) {
    if (id >= byMesh_.size()) byMesh_.resize(std::size_t(id) + 1);
    MeshSlot& slot = byMesh_[id];
    if (slot.build != build_) {
      slot = {build_, texture, NewBatch(mesh, texture)};
      return slot.batch;
    }
    if (slot.texture == texture) return slot.batch;
    // The same mesh with another picture: rare, found by both.
  }
  if (!byKeyUsed_) {
    batchOfKey_.clear();
    byKeyUsed_ = true;
  }
  const std::uint64_t key = (std::uint64_t(mesh) << 32) | std::uint64_t(texture);
  if (auto it = batchOfKey_.find(key); it != batchOfKey_.end()) return it->second;
  const std::uint32_t batch = NewBatch(mesh, texture);
  batchOfKey_.emplace(key, batch);
  return batch;
}

std::uint32_t InstanceBatcher::NewBatch(MeshId mesh, TextureId texture) {
  const auto batch = std::uint32_t(batches_.size());
  batches_.push_back({mesh, texture, 0, 0});
  if (instancesOf_.size() <= batch) instancesOf_.emplace_back();
  instancesOf_[batch].clear();
  return batch;
}

void InstanceBatcher::Build(const std::vector<MeshInstance>& instances, std::uint32_t layerMask,
                            const Filter& keep) {
  batches_.clear();
  byKeyUsed_ = false;
  if (++build_ == 0) {  // the counter came round: forget every slot's build
    byMesh_.assign(byMesh_.size(), MeshSlot{});
    build_ = 1;
  }

  // One pass: each instance goes straight to its batch's list, which keeps its memory from
  // build to build.
  for (const MeshInstance& instance : instances) {
    if (!Selected(instance, layerMask) || (keep && !keep(instance))) continue;
    // A mesh already seen with this texture in this build: the usual case, answered inline.
    const auto id = std::uint32_t(instance.mesh);
    const std::uint32_t batch = id < byMesh_.size() && byMesh_[id].build == build_ &&
                                        byMesh_[id].texture == instance.texture
                                    ? byMesh_[id].batch
                                    : BatchOf(instance.mesh, instance.texture);
    instancesOf_[batch].push_back({instance.model, instance.tint});
  }

  instanceCount_ = 0;
  for (std::size_t b = 0; b < batches_.size(); ++b) {
    batches_[b].first = instanceCount_;
    batches_[b].count = std::uint32_t(instancesOf_[b].size());
    instanceCount_ += batches_[b].count;
  }
}

void InstanceBatcher::CopyInstances(InstanceData* to) const {
  for (std::size_t b = 0; b < batches_.size(); ++b) {
    std::copy(instancesOf_[b].begin(), instancesOf_[b].end(), to + batches_[b].first);
  }
}

}  // namespace fl
