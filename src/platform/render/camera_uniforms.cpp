/*
 * Gathers one camera's values for the shaders; the rotation is normalised first so that the right
 * and up axes keep unit length.
 */
#include "platform/render/camera_uniforms.h"

#include "platform/render/camera_math.h"

namespace fl {

CameraUniforms CameraUniforms::Of(const CameraView& camera, float aspect) {
  const glm::quat rotation = glm::normalize(camera.rotation);
  return {ProjectionMatrix(camera, aspect) * ViewMatrix(camera),
          camera.position,
          rotation * glm::vec3(1.0f, 0.0f, 0.0f),
          rotation * glm::vec3(0.0f, 1.0f, 0.0f),
          camera.fogColor,
          {camera.fogStart, camera.fogEnd}};
}

}  // namespace fl
