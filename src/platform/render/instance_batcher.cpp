#include "platform/render/instance_batcher.h"

namespace fl {
namespace {

std::uint64_t KeyOf(const MeshInstance& instance) {
  return (std::uint64_t(instance.mesh) << 32) | std::uint64_t(instance.texture);
}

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
      slot = {build_, texture, std::uint32_t(batches_.size())};
      batches_.push_back({mesh, texture, 0, 0});
      return slot.batch;
    }
    if (slot.texture == texture) return slot.batch;
    // The same mesh with another picture: rare, found by both.
  }
  if (!byKeyUsed_) {
    batchOfKey_.clear();
    byKeyUsed_ = true;
  }
  auto [it, added] = batchOfKey_.try_emplace((std::uint64_t(mesh) << 32) | std::uint64_t(texture),
                                             std::uint32_t(batches_.size()));
  if (added) batches_.push_back({mesh, texture, 0, 0});
  return it->second;
}

void InstanceBatcher::Build(const std::vector<MeshInstance>& instances, std::uint32_t layerMask,
                            const Filter& keep) {
  batches_.clear();
  byKeyUsed_ = false;
  if (++build_ == 0) {  // the counter came round: forget every slot's build
    byMesh_.assign(byMesh_.size(), MeshSlot{});
    build_ = 1;
  }
  batchOfInstance_.resize(instances.size());

  // Count per batch, remembering the batch of each instance (consecutive instances often share).
  std::uint64_t lastKey = UINT64_MAX;
  std::uint32_t lastBatch = 0;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    if (!Selected(instances[i], layerMask) || (keep && !keep(instances[i]))) {
      batchOfInstance_[i] = UINT32_MAX;
      continue;
    }
    const std::uint64_t key = KeyOf(instances[i]);
    if (key != lastKey) {
      lastBatch = BatchOf(instances[i].mesh, instances[i].texture);
      lastKey = key;
    }
    batchOfInstance_[i] = lastBatch;
    ++batches_[lastBatch].count;
  }

  std::uint32_t total = 0;
  for (InstanceBatch& batch : batches_) {
    batch.first = total;
    total += batch.count;
    batch.count = 0;
  }
  instances_.resize(total);
  for (std::size_t i = 0; i < instances.size(); ++i) {
    if (batchOfInstance_[i] == UINT32_MAX) continue;
    InstanceBatch& batch = batches_[batchOfInstance_[i]];
    instances_[batch.first + batch.count++] = {instances[i].model, instances[i].tint};
  }
}

}  // namespace fl
