#include "platform/render/model_icon.h"

#include "platform/art/model_parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fl {
namespace {

constexpr float kYawDegrees = 215.0f;   // looking back at the model's front (+z) from its right
constexpr float kPitchDegrees = 12.0f;  // low enough that a face shows under a helmet's brim
constexpr float kFovDegrees = 30.0f;
constexpr float kFill = 0.94f;  // share of the picture the model may reach across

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
  const float radius = std::max(glm::length(bounds.Size()) * 0.5f, 1e-3f);
  CameraView camera;
  camera.rotation = glm::angleAxis(glm::radians(kYawDegrees), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(kPitchDegrees), glm::vec3(1, 0, 0));
  const glm::vec3 right = camera.rotation * glm::vec3(1, 0, 0);
  const glm::vec3 up = camera.rotation * glm::vec3(0, 1, 0);
  // Aimed at the middle of what the picture shows and near enough that the farthest-reaching
  // vertex just fits, so a tall soldier fills the picture's height rather than a circle around
  // his whole box.
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    for (const Vertex& v : model.parts[i].mesh.vertices) {
      const glm::vec3 at(world[i] * glm::vec4(v.position, 1.0f));
      const glm::vec2 seen(glm::dot(at, right), glm::dot(at, up));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  const glm::vec3 middle = (bounds.min + bounds.max) * 0.5f;
  const glm::vec2 aim = (low + high) * 0.5f;
  const glm::vec3 centre =
      middle + right * (aim.x - glm::dot(middle, right)) + up * (aim.y - glm::dot(middle, up));
  const float tan_half = std::tan(glm::radians(kFovDegrees * 0.5f)) * kFill;
  float distance = 1e-3f;
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    for (const Vertex& v : model.parts[i].mesh.vertices) {
      const glm::vec3 r = glm::vec3(world[i] * glm::vec4(v.position, 1.0f)) - centre;
      const float reach = std::max(std::abs(glm::dot(r, right)), std::abs(glm::dot(r, up)));
      distance = std::max(distance, reach / tan_half - glm::dot(r, camera.Forward()));
    }
  }
  camera.position = centre - camera.Forward() * distance;
  camera.verticalFovDegrees = kFovDegrees;
  camera.nearPlane = std::max(distance - radius * 1.5f, distance * 0.01f);
  camera.farPlane = distance + radius * 1.5f;
  camera.clearColor = glm::vec4(0.0f);
  frame.cameras.push_back(camera);
  // Lit from above the viewer's left shoulder, so the faces the icon shows are in the light.
  frame.lighting.sunDirection =
      glm::normalize(camera.Forward() * 0.55f + glm::vec3(0, -0.8f, 0) + right * 0.35f);
  frame.lighting.ambient = glm::vec3(0.4f, 0.4f, 0.42f);

  Image icon = renderer.RenderToImage(frame, {size, size});
  for (MeshId id : uploaded) renderer.ReleaseMesh(id);
  return icon;
}

}  // namespace fl
