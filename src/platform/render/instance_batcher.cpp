/*
 * Sorts instances into batches by counting, in two passes over the input. The first finds each
 * instance's batch and counts its members; the running totals then give each batch its own range,
 * which the second pass fills. Within a batch the input order is kept.
 */
#include "platform/render/instance_batcher.h"

namespace fl {
namespace {

std::uint64_t KeyOf(const MeshInstance& instance) {
  // The mesh sits in the upper 32 bits, so two pairs share a key only when both ids match.
  return (std::uint64_t(instance.mesh) << 32) | std::uint64_t(instance.texture);
}

bool Selected(const MeshInstance& instance, std::uint32_t layerMask) {
  // The layer is checked before the shift, as shifting a 32-bit value by 32 or more is undefined.
  return instance.mesh != MeshId::kNone && instance.layer < 32 &&
         (layerMask & (1u << instance.layer)) != 0;
}

}  // namespace

void InstanceBatcher::Build(const std::vector<MeshInstance>& instances, std::uint32_t layerMask,
                            const Filter& keep) {
  batches_.clear();
  batchOfKey_.clear();
  // UINT32_MAX marks an instance that was filtered out, so the second pass need not call `keep`
  // again.
  batchOfInstance_.assign(instances.size(), UINT32_MAX);

  // Count per batch, remembering the batch of each instance (consecutive instances often share).
  std::uint64_t lastKey = UINT64_MAX;
  std::uint32_t lastBatch = 0;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    if (!Selected(instances[i], layerMask) || (keep && !keep(instances[i]))) continue;
    const std::uint64_t key = KeyOf(instances[i]);
    if (key != lastKey) {
      auto [it, added] = batchOfKey_.try_emplace(key, std::uint32_t(batches_.size()));
      if (added) batches_.push_back({instances[i].mesh, instances[i].texture, 0, 0});
      lastKey = key;
      lastBatch = it->second;
    }
    batchOfInstance_[i] = lastBatch;
    ++batches_[lastBatch].count;
  }

  std::uint32_t total = 0;
  for (InstanceBatch& batch : batches_) {
    // Counts of 3 and 2 give first = 0 and 3, with a total of 5.
    batch.first = total;
    total += batch.count;
    // Reset to serve as the write position below, where it climbs back to the full count.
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
