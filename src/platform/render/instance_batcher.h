#pragma once
// Makes a frame's mesh groups into instanced draws for one camera: one batch for each mesh and
// picture with an instance the camera takes.

#include "platform/render/mesh_list.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace fl {

struct InstanceBatch {
  MeshId mesh;
  TextureId texture;
  std::uint32_t first;  // index into the array CopyInstances writes
  std::uint32_t count;
};

class InstanceBatcher {
 public:
  using Filter = std::function<bool(MeshId mesh, const InstanceData& instance)>;
  // Keeps the instances whose layer bit is in layerMask and that `keep` (when given) accepts;
  // batches come in the order of their first kept instance. A batch the camera takes whole is
  // read from `instances` in place: the batches are valid while that list is unchanged.
  void Build(const MeshList& instances, std::uint32_t layerMask, const Filter& keep = {});

  // Batch b's instances, in the order they came. Laid end to end in batch order they make one
  // array, in which batch b starts at Batches()[b].first.
  std::span<const InstanceData> Instances(std::size_t batch) const {
    return {from_[batch], batches_[batch].count};
  }
  std::uint32_t InstanceCount() const { return instanceCount_; }
  // Writes that array: InstanceCount() entries.
  void CopyInstances(InstanceData* to) const;
  const std::vector<InstanceBatch>& Batches() const { return batches_; }

 private:
  // A group's batch while the build runs.
  struct Found {
    std::uint32_t firstOrder;  // the first kept instance's place in the whole list
    InstanceBatch batch;
    const InstanceData* from;
  };

  std::vector<InstanceBatch> batches_;
  std::vector<const InstanceData*> from_;  // by batch: where its instances lie
  std::vector<Found> found_;
  // By group: the instances kept of a group the camera does not take whole; memory kept.
  std::vector<std::vector<InstanceData>> kept_;
  std::uint32_t instanceCount_ = 0;
};

}  // namespace fl
