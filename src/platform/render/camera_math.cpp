/*
 * Turns a camera into matrices and carries points between screen pixels and the world. Both
 * conversions start from the viewport in pixels, so they agree on its corner and aspect.
 * ScreenToRay works from the field of view and rotation instead of inverting the matrices, so a
 * change to the projection must be made there too.
 */
#include "platform/render/camera_math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

float ViewportAspect(const CameraView& camera, glm::vec2 screenSize) {
  const glm::vec4 pixels = ViewportPixels(camera, screenSize);
  // A viewport without height gets aspect 1 instead of a division by zero.
  return pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

}  // namespace

glm::mat4 ViewMatrix(const CameraView& camera) {
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), camera.position) *
                          glm::mat4_cast(glm::normalize(camera.rotation));
  return glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
  return glm::perspectiveLH_NO(glm::radians(camera.verticalFovDegrees), std::max(aspect, 1e-4f),
                               camera.nearPlane, camera.farPlane);
}

glm::vec4 ViewportPixels(const CameraView& camera, glm::vec2 screenSize) {
  return {camera.viewport.x * screenSize.x, camera.viewport.y * screenSize.y,
          camera.viewport.z * screenSize.x, camera.viewport.w * screenSize.y};
}

Ray ScreenToRay(const CameraView& camera, glm::vec2 screenPoint, glm::vec2 screenSize) {
  const glm::vec4 viewport = ViewportPixels(camera, screenSize);
  // Maps the viewport to -1 … 1: with x = 0 and a width of 800, point 600 gives 600 / 800 * 2 - 1
  // = 0.5.
  const glm::vec2 ndc = (screenPoint - glm::vec2(viewport.x, viewport.y)) /
                            glm::max(glm::vec2(viewport.z, viewport.w), glm::vec2(1e-4f)) * 2.0f -
                        1.0f;
  const float tanHalf = std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
  const glm::vec3 local(ndc.x * tanHalf * ViewportAspect(camera, screenSize), ndc.y * tanHalf,
                        1.0f);
  const glm::quat rotation = glm::normalize(camera.rotation);
  // local.z is 1, so scaling by nearPlane puts the origin on the near plane.
  return {camera.position + rotation * (local * camera.nearPlane),
          glm::normalize(rotation * local)};
}

glm::vec3 WorldToScreen(const CameraView& camera, glm::vec3 world, glm::vec2 screenSize) {
  const glm::vec4 viewport = ViewportPixels(camera, screenSize);
  const glm::vec4 view = ViewMatrix(camera) * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix(camera, ViewportAspect(camera, screenSize)) * view;
  // Keeps the division finite level with the camera. Behind it w is negative and mirrors x and y,
  // so callers need the sign of z.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  return {viewport.x + (ndc.x + 1.0f) * 0.5f * viewport.z,
          viewport.y + (ndc.y + 1.0f) * 0.5f * viewport.w, view.z};
}

}  // namespace fl
