#include "platform/render/model_icon.h"

#include "platform/art/model_parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

constexpr float kYawDegrees = 215.0f;  // looking back at the model's front (+z) from its right
constexpr float kPitchDegrees = 22.0f;
constexpr float kFovDegrees = 30.0f;

}  // namespace

Image RenderModelIcon(Renderer& renderer, const Model& model, int size) {
  Frame frame;
  const std::vector<glm::mat4> world = PartMatrices(model);
  std::vector<MeshId> uploaded;
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const MeshId id = renderer.UploadMesh(model.parts[i].mesh);
    if (id == MeshId::kNone) continue;
    uploaded.push_back(id);
    frame.meshes.push_back({.mesh = id, .model = world[i]});
  }
  if (uploaded.empty()) return Image::Filled(size, size, {0, 0, 0, 0});

  const Bounds bounds = ModelBounds(model);
  const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
  const float radius = std::max(glm::length(bounds.Size()) * 0.5f, 1e-3f);
  const float distance = radius / std::sin(glm::radians(kFovDegrees * 0.5f));
  CameraView camera;
  camera.rotation = glm::angleAxis(glm::radians(kYawDegrees), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(kPitchDegrees), glm::vec3(1, 0, 0));
  camera.position = centre - camera.Forward() * distance;
  camera.verticalFovDegrees = kFovDegrees;
  camera.nearPlane = std::max(distance - radius * 1.5f, distance * 0.01f);
  camera.farPlane = distance + radius * 1.5f;
  camera.clearColor = glm::vec4(0.0f);
  frame.cameras.push_back(camera);
  // Lit from above the viewer's left shoulder, so the faces the icon shows are in the light.
  const glm::vec3 right = camera.rotation * glm::vec3(1, 0, 0);
  frame.lighting.sunDirection =
      glm::normalize(camera.Forward() * 0.55f + glm::vec3(0, -0.8f, 0) + right * 0.35f);
  frame.lighting.ambient = glm::vec3(0.4f, 0.4f, 0.42f);

  Image icon = renderer.RenderToImage(frame, {size, size});
  for (MeshId id : uploaded) renderer.ReleaseMesh(id);
  return icon;
}

}  // namespace fl
