/*
 * Build turns each group into at most one batch, pointing either at the group's own instances or
 * at a filtered copy in kept_, then sorts the batches and gives each its offset in one joined
 * array. CopyInstances writes that array through the same pointers, so it has to run before the
 * list changes.
 */
#include "platform/render/instance_batcher.h"

#include <algorithm>

namespace fl {

void InstanceBatcher::Build(const MeshList& instances, std::uint32_t layerMask,
                            const Filter& keep) {
  const std::span<const MeshList::Group> groups = instances.Groups();
  if (kept_.size() < groups.size()) kept_.resize(groups.size());
  found_.clear();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const MeshList::Group& group = groups[g];
    const auto count = std::uint32_t(group.instances.size());
    // Layers 0b0101 under mask 0b0111 leave no bit outside it, so the group is taken whole and
    // uncopied. A filter rules this out, as it must see each instance.
    if (!keep && (group.layers & ~layerMask) == 0) {
      found_.push_back(
          {group.orderOf[0], {group.mesh, group.texture, 0, count}, group.instances.data()});
      continue;
    }
    if ((group.layers & layerMask) == 0) continue;  // none on this camera's layers
    // One layer only, then in the mask: no instance needs its own look.
    const bool mixed = !group.layerOf.empty();
    std::vector<InstanceData>& kept = kept_[g];
    kept.clear();
    std::uint32_t firstOrder = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (mixed && (layerMask & (1u << group.layerOf[i])) == 0) continue;
      if (keep && !keep(group.mesh, group.instances[i])) continue;
      if (kept.empty()) firstOrder = group.orderOf[i];
      kept.push_back(group.instances[i]);
    }
    if (kept.empty()) continue;
    found_.push_back(
        {firstOrder, {group.mesh, group.texture, 0, std::uint32_t(kept.size())}, kept.data()});
  }
  // Groups are in the order of their first instance; one whose first was left out may move.
  std::sort(found_.begin(), found_.end(),
            [](const Found& a, const Found& b) { return a.firstOrder < b.firstOrder; });

  batches_.clear();
  from_.clear();
  instanceCount_ = 0;
  // Offsets can be given only now that the order is settled: counts 3, 5 and 2 get firsts 0, 3 and
  // 8, with instanceCount_ ending at 10.
  for (Found& found : found_) {
    found.batch.first = instanceCount_;
    instanceCount_ += found.batch.count;
    batches_.push_back(found.batch);
    from_.push_back(found.from);
  }
}

void InstanceBatcher::CopyInstances(InstanceData* to) const {
  for (std::size_t b = 0; b < batches_.size(); ++b) {
    std::copy_n(from_[b], batches_[b].count, to + batches_[b].first);
  }
}

}  // namespace fl
