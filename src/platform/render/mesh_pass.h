#pragma once
// Draws batched mesh instances lit, and into shadow maps. Needs a current GL context.

#include "platform/render/camera_uniforms.h"
#include "platform/render/frame.h"
#include "platform/render/instance_batcher.h"
#include "platform/render/mesh_store.h"
#include "platform/render/render_stats.h"
#include "platform/render/shader_program.h"
#include "platform/render/texture_store.h"

namespace fl {

struct SunShadow {
  GLuint depthTexture = 0;  // 0 = no shadow map
  glm::mat4 lightViewProjection{1.0f};
};

class MeshPass {
 public:
  MeshPass();
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool IsValid() const { return lit_.IsValid() && depth_.IsValid(); }

  // Sends the batcher's instances to the GPU; Draw and DrawDepth use the last upload.
  void Upload(const InstanceBatcher& batcher);
  void Draw(const InstanceBatcher& batcher, const MeshStore& meshes, const TextureStore& textures,
            const CameraUniforms& camera, const Lighting& lighting, const SunShadow& shadow,
            RenderStats& stats) const;
  void DrawDepth(const InstanceBatcher& batcher, const MeshStore& meshes,
                 const glm::mat4& lightViewProjection, RenderStats& stats) const;

 private:
  void DrawBatches(const InstanceBatcher& batcher, const MeshStore& meshes,
                   const TextureStore* textures, RenderStats& stats) const;

  ShaderProgram lit_;
  ShaderProgram depth_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace fl
