#pragma once
// Groups a frame's mesh instances by mesh and texture so that each group is one instanced draw.

#include "platform/render/frame.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace fl {

// One instance as the vertex shader reads it.
struct InstanceData {
  glm::mat4 model;
  glm::vec4 tint;
};

struct InstanceBatch {
  MeshId mesh;
  TextureId texture;
  std::uint32_t first;  // index into Instances()
  std::uint32_t count;
};

class InstanceBatcher {
 public:
  using Filter = std::function<bool(const MeshInstance&)>;
  // Keeps the instances whose layer bit is in layerMask and that `keep` (when given) accepts;
  // batches come in first-seen order.
  void Build(const std::vector<MeshInstance>& instances, std::uint32_t layerMask,
             const Filter& keep = {});

  // Batch b's instances, in the order they came. Laid end to end in batch order they make one
  // array, in which batch b starts at Batches()[b].first.
  std::span<const InstanceData> Instances(std::size_t batch) const {
    return {instancesOf_[batch].data(), batches_[batch].count};
  }
  std::uint32_t InstanceCount() const { return instanceCount_; }
  // Writes that array: InstanceCount() entries.
  void CopyInstances(InstanceData* to) const;
  const std::vector<InstanceBatch>& Batches() const { return batches_; }

 private:
  // The batch of a mesh and texture in this build, made when first seen.
  std::uint32_t BatchOf(MeshId mesh, TextureId texture);
  std::uint32_t NewBatch(MeshId mesh, TextureId texture);

  std::vector<InstanceBatch> batches_;
  std::vector<std::vector<InstanceData>> instancesOf_;  // by batch; more kept than in use
  std::uint32_t instanceCount_ = 0;
  // By mesh id: the batch of that mesh with the texture it was first seen with, valid while
  // `build` is this build's number, so nothing needs clearing between builds.
  struct MeshSlot {
    std::uint32_t build = 0;
    TextureId texture = TextureId::kWhite;
    std::uint32_t batch = 0;
  };
  std::vector<MeshSlot> byMesh_;
  std::uint32_t build_ = 0;
  // Mesh ids past the array's reach, and a mesh seen with a second texture.
  std::unordered_map<std::uint64_t, std::uint32_t> batchOfKey_;
  bool byKeyUsed_ = false;
};

}  // namespace fl
