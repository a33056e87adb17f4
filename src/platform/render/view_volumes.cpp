/*
 * Rebuilds the volumes that Touches tests, with the same viewport and sun calculations as
 * Renderer::Compose.
 */
#include "platform/render/view_volumes.h"

#include "platform/render/camera_math.h"
#include "platform/render/camera_uniforms.h"
#include "platform/render/shadow_map.h"

namespace fl {

void ViewVolumes::Gather(const Frame& frame, glm::vec2 screenSize, bool shadows) {
  volumes_.clear();
  for (const CameraView& camera : frame.cameras) {
    const glm::vec4 pixels = ViewportPixels(camera, screenSize);
    if (pixels.z < 1.0f || pixels.w < 1.0f) continue;
    volumes_.push_back(Frustum::Of(CameraUniforms::Of(camera, pixels.z / pixels.w).viewProjection));
  }
  // Only the first camera counts here, because the renderer fits its single shadow map to that
  // one.
  if (shadows && !frame.cameras.empty()) {
    volumes_.push_back(Frustum::Of(SunViewProjection(frame.cameras.front(), frame.lighting)));
  }
}

}  // namespace fl
