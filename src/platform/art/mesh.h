#pragma once
// CPU-side geometry shared by the procedural models and the renderer.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace fl {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 uv{0.0f};
};

// Indexed triangle list. Flat shading = each triangle has its own three vertices.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// One animatable piece of a model; parts[0] is the root (parent -1), parents come before children.
struct ModelPart {
  std::string name;
  int parent = -1;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  Mesh mesh;
  // A picture of the pictures folder (name without ".png") laid over the vertex colours by the
  // vertices' uv; empty for none.
  std::string picture;
};

struct Model {
  std::vector<ModelPart> parts;
};

}  // namespace fl
