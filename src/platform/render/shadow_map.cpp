/*
 * Fits an orthographic sun view around the ground ahead of a camera and prepares the depth target
 * drawn with it.
 */
#include "platform/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace fl {

glm::mat4 SunViewProjection(const CameraView& camera, const Lighting& lighting) {
  // For a shadowDistance of 50 the box reaches 30 each way around a point 25 ahead. The floor of 1
  // keeps the box from collapsing at distance zero.
  const float radius = std::max(lighting.shadowDistance, 1.0f) * 0.6f;
  const glm::vec3 focus = camera.position + camera.Forward() * (lighting.shadowDistance * 0.5f);
  const glm::vec3 sun = glm::normalize(lighting.sunDirection);
  // A sun almost straight overhead is nearly parallel to +y, which would leave lookAt without a
  // usable sideways axis.
  const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const float reach = radius * 3.0f;
  const glm::mat4 view = glm::lookAtLH(focus - sun * reach, focus, up);
  return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, reach * 2.0f) * view;
}

bool ShadowMap::Begin() {
  if (!target_.Ensure(
          {.size = {kSize, kSize}, .samples = 0, .depth = true, .depthTexture = true})) {
    return false;
  }
  target_.Bind();
  glEnable(GL_DEPTH_TEST);
  // glClear respects the depth mask, so writes must be on before clearing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  return true;
}

}  // namespace fl
