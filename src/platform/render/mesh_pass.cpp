/*
 * Streams one batcher's instances into a GL buffer, then issues an instanced draw for each batch
 * whose mesh the store finds. Upload has to come first and with the same batcher, because each
 * batch's first is an offset into what the buffer last received. Draw and DrawDepth set up their
 * own program and uniforms and share DrawBatches, which binds pictures only when given a texture
 * store.
 */
#include "platform/render/mesh_pass.h"

#include "platform/render/shader_sources.h"

#include <span>

namespace fl {

MeshPass::MeshPass()
    : lit_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      depth_("mesh shadow", shaders::kShadowVertex, shaders::kShadowFragment) {
  glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
  glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Upload(const InstanceBatcher& batcher) {
  const auto bytes = GLsizeiptr(batcher.InstanceCount() * sizeof(InstanceData));
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Orphan the old store so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  // Mapping a range of zero length is a GL error, and there is nothing to send.
  if (bytes == 0) return;
  // The batches' lists go straight into the buffer, one after the other.
  if (void* to = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes,
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
    batcher.CopyInstances(static_cast<InstanceData*>(to));
    // Any result but GL_TRUE means the buffer's contents are undefined, so the batches are sent
    // again below.
    if (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE) return;
  }
  // No mapping, or the store was lost while mapped: hand each batch over instead.
  for (std::size_t b = 0; b < batcher.Batches().size(); ++b) {
    const std::span<const InstanceData> instances = batcher.Instances(b);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(batcher.Batches()[b].first * sizeof(InstanceData)),
                    GLsizeiptr(instances.size_bytes()), instances.data());
  }
}

void MeshPass::Draw(const InstanceBatcher& batcher, const MeshStore& meshes,
                    const TextureStore& textures, const CameraUniforms& camera,
                    const Lighting& lighting, const SunShadow& shadow, RenderStats& stats) const {
  lit_.Use();
  lit_.Set("uViewProjection", camera.viewProjection);
  lit_.Set("uCameraPosition", camera.position);
  lit_.Set("uFogColor", camera.fogColor);
  lit_.Set("uFog", camera.fog);
  lit_.Set("uSunDirection", glm::normalize(lighting.sunDirection));
  lit_.Set("uSunColor", lighting.sunColor);
  lit_.Set("uAmbient", lighting.ambient);
  lit_.Set("uSkyTint", lighting.skyTint);
  lit_.Set("uGroundTint", lighting.groundTint);
  lit_.Set("uLightViewProjection", shadow.lightViewProjection);
  lit_.Set("uShadows", shadow.depthTexture != 0 ? 1 : 0);
  lit_.Set("uTexture", 0);
  lit_.Set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow.depthTexture);
  // Unit 0 has to be active again: DrawBatches binds each picture to the active unit, and would
  // otherwise replace the shadow map on unit 1.
  glActiveTexture(GL_TEXTURE0);
  DrawBatches(batcher, meshes, &textures, stats);
}

void MeshPass::DrawDepth(const InstanceBatcher& batcher, const MeshStore& meshes,
                         const glm::mat4& lightViewProjection, RenderStats& stats) const {
  depth_.Use();
  depth_.Set("uLightViewProjection", lightViewProjection);
  DrawBatches(batcher, meshes, nullptr, stats);
}

void MeshPass::DrawBatches(const InstanceBatcher& batcher, const MeshStore& meshes,
                           const TextureStore* textures, RenderStats& stats) const {
  for (const InstanceBatch& batch : batcher.Batches()) {
    const GpuMesh* mesh = meshes.Find(batch.mesh);
    if (!mesh) continue;
    if (textures) glBindTexture(GL_TEXTURE_2D, textures->Find(batch.texture));
    glBindVertexArray(mesh->vertexArray);
    // The draw call below takes no base instance, so the batch's start goes into the attribute
    // pointers. These belong to the bound vertex array, which is why the mesh's own is bound
    // first.
    MeshStore::PointInstances(instanceBuffer_, batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(batch.count));
    // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles.
    stats.AddDraw(std::uint64_t(mesh->indexCount / 3) * batch.count);
  }
  glBindVertexArray(0);
}

}  // namespace fl
