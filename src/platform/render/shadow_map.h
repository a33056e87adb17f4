#pragma once
// The sun's depth map over the stretch of ground in front of a camera. Needs a GL context.

#include "platform/render/camera_view.h"
#include "platform/render/frame.h"
#include "platform/render/render_target.h"

#include <glm/glm.hpp>

namespace fl {

// Orthographic view-projection of the sun covering lighting.shadowDistance ahead of the camera.
glm::mat4 SunViewProjection(const CameraView& camera, const Lighting& lighting);

class ShadowMap {
 public:
  static constexpr int kSize = 2048;

  // Binds the depth target cleared and ready to draw into; false if it cannot be made.
  bool Begin();
  GLuint DepthTexture() const { return target_.DepthTexture(); }

 private:
  RenderTarget target_;
};

}  // namespace fl
