#pragma once
// An offscreen framebuffer: a colour texture (or multisampled colour) and optional depth.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace fl {

struct RenderTargetFormat {
  glm::ivec2 size{1, 1};
  int samples = 0;  // > 0 = multisampled colour renderbuffer, resolve with BlitTo
  bool depth = true;
  bool depthTexture = false;  // depth only, sampled as a shadow map
};

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Recreates the buffers when the format differs; false if the framebuffer is incomplete.
  bool Ensure(const RenderTargetFormat& format);
  void Bind() const;
  // Copies colour into another target (resolving multisampling), scaled with linear filtering.
  void BlitTo(GLuint framebuffer, glm::ivec2 size) const;

  GLuint Framebuffer() const { return framebuffer_; }
  GLuint ColorTexture() const { return colorTexture_; }
  GLuint DepthTexture() const { return depthTexture_; }
  glm::ivec2 Size() const { return format_.size; }

 private:
  void Destroy();

  RenderTargetFormat format_{};
  bool made_ = false;
  GLuint framebuffer_ = 0;
  GLuint colorTexture_ = 0;
  GLuint colorBuffer_ = 0;
  GLuint depthBuffer_ = 0;
  GLuint depthTexture_ = 0;
};

}  // namespace fl
