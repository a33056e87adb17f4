#pragma once
// Meshes uploaded once and drawn many times, instanced. Needs a current GL context.

#include "platform/art/mesh.h"
#include "platform/render/render_ids.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>

namespace fl {

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  glm::vec3 centre{0.0f};  // a sphere around every vertex, in the mesh's own space
  float radius = 0.0f;
};

class MeshStore {
 public:
  MeshStore() = default;
  ~MeshStore();
  MeshStore(const MeshStore&) = delete;
  MeshStore& operator=(const MeshStore&) = delete;

  // kNone (with a logged reason) for an empty mesh or one whose indices leave its vertices.
  MeshId Upload(const Mesh& mesh);
  void Release(MeshId id);
  // Null for kNone and released ids.
  const GpuMesh* Find(MeshId id) const;

  // Points the bound mesh's per-instance attributes at InstanceData records from `first` on.
  static void PointInstances(GLuint instanceBuffer, std::uint32_t first);

 private:
  std::unordered_map<MeshId, GpuMesh> meshes_;
  std::uint32_t nextId_ = 1;
};

}  // namespace fl
