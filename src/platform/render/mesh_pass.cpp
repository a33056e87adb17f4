/*
 * Draws the batches of an InstanceBatcher with one instanced call each, either lit or as depth
 * only. Upload has to come first with the same batcher contents, because each batch's `first` is
 * an index into the uploaded buffer. Both draws set their own shader values and then share
 * DrawBatches.
 */
#include "platform/render/mesh_pass.h"

#include "platform/render/shader_sources.h"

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
  const auto& instances = batcher.Instances();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Orphan the old store so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(InstanceData)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(instances.size() * sizeof(InstanceData)),
                  instances.data());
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
  // Tells the shader whether a shadow map exists, since texture 0 is bound below when there is
  // none.
  lit_.Set("uShadows", shadow.depthTexture != 0 ? 1 : 0);
  lit_.Set("uTexture", 0);
  lit_.Set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow.depthTexture);
  // Back to unit 0, because DrawBatches binds each batch's texture to whichever unit is active.
  glActiveTexture(GL_TEXTURE0);
  DrawBatches(batcher, meshes, &textures, stats);
}

void MeshPass::DrawDepth(const InstanceBatcher& batcher, const MeshStore& meshes,
                         const glm::mat4& lightViewProjection, RenderStats& stats) const {
  depth_.Use();
  depth_.Set("uLightViewProjection", lightViewProjection);
  // Null textures make DrawBatches skip the texture binds.
  DrawBatches(batcher, meshes, nullptr, stats);
}

void MeshPass::DrawBatches(const InstanceBatcher& batcher, const MeshStore& meshes,
                           const TextureStore* textures, RenderStats& stats) const {
  for (const InstanceBatch& batch : batcher.Batches()) {
    const GpuMesh* mesh = meshes.Find(batch.mesh);
    // A mesh released since the batches were built is skipped, and the rest still draw.
    if (!mesh) continue;
    if (textures) glBindTexture(GL_TEXTURE_2D, textures->Find(batch.texture));
    glBindVertexArray(mesh->vertexArray);
    // The vertex array must be bound by now, as it is what records the attribute pointers. Moving
    // them to batch.first lets the draw count its instances from 0.
    MeshStore::PointInstances(instanceBuffer_, batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(batch.count));
    // Counts triangles: 36 indices and 10 instances add 12 * 10 = 120.
    stats.AddDraw(std::uint64_t(mesh->indexCount / 3) * batch.count);
  }
  // Unbound so that later buffer or attribute calls cannot change the last mesh's vertex array.
  glBindVertexArray(0);
}

}  // namespace fl
