/*
 * Checks a mesh, measures a sphere around it, copies it into GL buffers of its own and files these
 * under a fresh id until Release or the destructor deletes them. Upload sets the per-vertex
 * attributes in full, but for the per-instance ones only that they are enabled and their divisor.
 * PointInstances must give those their source before a draw, while the mesh's vertex array is
 * bound.
 */
#include "platform/render/mesh_store.h"

#include "platform/core/log.h"
#include "platform/render/instance_batcher.h"

#include <algorithm>
#include <cstddef>

namespace fl {
namespace {

constexpr GLuint kInstanceModelAttribute = 4;  // four columns: 4 … 7
constexpr GLuint kInstanceTintAttribute = 8;

void PointVertexAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void Destroy(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

}  // namespace

MeshStore::~MeshStore() {
  for (auto& [id, mesh] : meshes_) Destroy(mesh);
}

MeshId MeshStore::Upload(const Mesh& mesh) {
  if (mesh.vertices.empty() || mesh.indices.empty()) {
    log::Error("Cannot upload an empty mesh");
    return MeshId::kNone;
  }
  const std::uint32_t highest = *std::max_element(mesh.indices.begin(), mesh.indices.end());
  // With 24 vertices the highest index allowed is 23; a larger one would make the GPU read past
  // the vertex buffer.
  if (highest >= mesh.vertices.size()) {
    log::Error("Cannot upload a mesh: index {} points past its {} vertices", highest,
               mesh.vertices.size());
    return MeshId::kNone;
  }

  GpuMesh gpu;
  gpu.indexCount = GLsizei(mesh.indices.size());
  glm::vec3 low(mesh.vertices[0].position);
  glm::vec3 high = low;
  for (const Vertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  gpu.centre = (low + high) * 0.5f;
  // Half the box's diagonal reaches its corners, so no vertex lies outside: a 2 x 2 x 1 box gives
  // 1.5.
  gpu.radius = glm::length(high - low) * 0.5f;
  glGenVertexArrays(1, &gpu.vertexArray);
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  PointVertexAttribute(0, 3, offsetof(Vertex, position));
  PointVertexAttribute(1, 3, offsetof(Vertex, normal));
  PointVertexAttribute(2, 4, offsetof(Vertex, color));
  PointVertexAttribute(3, 2, offsetof(Vertex, uv));
  for (GLuint i = kInstanceModelAttribute; i <= kInstanceTintAttribute; ++i) {
    glEnableVertexAttribArray(i);
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    glVertexAttribDivisor(i, 1);
  }
  glGenBuffers(1, &gpu.indexBuffer);
  // The vertex array records this binding, so it is made while that array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);

  // Release does not hand ids back, so a stale id finds nothing rather than a newer mesh.
  const MeshId id{nextId_++};
  meshes_.emplace(id, gpu);
  return id;
}

void MeshStore::Release(MeshId id) {
  auto it = meshes_.find(id);
  if (it == meshes_.end()) return;
  Destroy(it->second);
  meshes_.erase(it);
}

// The pointer outlasts later uploads, as the map does not move its elements, but not the release
// of that id.
const GpuMesh* MeshStore::Find(MeshId id) const {
  auto it = meshes_.find(id);
  return it == meshes_.end() ? nullptr : &it->second;
}

void MeshStore::PointInstances(GLuint instanceBuffer, std::uint32_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Records are 64 bytes, so a first of 10 gives base 640, columns at 640, 652, 664 and 676, and
  // the tint at 688.
  const std::size_t base = std::size_t(first) * sizeof(InstanceData);
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kInstanceModelAttribute + column, 3, GL_FLOAT, GL_FALSE,
                          sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + column * sizeof(glm::vec3)));
  }
  glVertexAttribPointer(kInstanceTintAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(base + offsetof(InstanceData, tint)));
}

}  // namespace fl
