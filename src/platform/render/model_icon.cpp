#include "platform/render/model_icon.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

constexpr float kYawDegrees = 215.0f;  // looking back at the model's front (+z) from its right
constexpr float kPitchDegrees = 22.0f;
constexpr float kFovDegrees = 30.0f;

}  // namespace

std::vector<glm::mat4> RestPoseMatrices(const Model& model) {
  std::vector<glm::mat4> world(model.parts.size(), glm::mat4(1.0f));
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const ModelPart& part = model.parts[i];
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), part.position) *
                            glm::mat4_cast(part.rotation) * glm::scale(glm::mat4(1.0f), part.scale);
    const bool hasParent = part.parent >= 0 && std::size_t(part.parent) < i;
    world[i] = hasParent ? world[std::size_t(part.parent)] * local : local;
  }
  return world;
}

Image RenderModelIcon(Renderer& renderer, const Model& model, int size) {
  Frame frame;
  const std::vector<glm::mat4> world = RestPoseMatrices(model);
  glm::vec3 low(INFINITY), high(-INFINITY);
  std::vector<MeshId> uploaded;
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const MeshId id = renderer.UploadMesh(model.parts[i].mesh);
    if (id == MeshId::kNone) continue;
    uploaded.push_back(id);
    frame.meshes.push_back({.mesh = id, .model = world[i]});
    for (const Vertex& vertex : model.parts[i].mesh.vertices) {
      const glm::vec3 p = glm::vec3(world[i] * glm::vec4(vertex.position, 1.0f));
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  }
  if (uploaded.empty()) return Image::Filled(size, size, {0, 0, 0, 0});

  const glm::vec3 centre = (low + high) * 0.5f;
  const float radius = std::max(glm::length(high - low) * 0.5f, 1e-3f);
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

  Image icon = renderer.RenderToImage(frame, {size, size});
  for (MeshId id : uploaded) renderer.ReleaseMesh(id);
  return icon;
}

}  // namespace fl
