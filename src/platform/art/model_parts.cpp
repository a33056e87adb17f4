/*
 * Assembles models from named parts and measures them. Parts sit in a flat list and point to their
 * parent by index, so a single forward pass can resolve the hierarchy: a parent's result is ready
 * before its children need it. Both box functions feed vertices to one accumulator, while the
 * reach leaves rotations out altogether and so holds for any pose.
 */
#include "platform/art/model_parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace fl {
namespace {

// Starts inside out, so the first point replaces both corners; the flag keeps those extreme values
// from escaping when no point was added.
struct BoxGrower {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};
  bool empty = true;

  void Add(glm::vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
    empty = false;
  }
  Bounds Result() const { return empty ? Bounds{} : Bounds{min, max}; }
};

}  // namespace

int AddPart(Model& model, std::string_view name, int parent, glm::vec3 position, Mesh mesh) {
  ModelPart part;
  part.name = std::string(name);
  part.parent = parent;
  part.position = position;
  part.mesh = std::move(mesh);
  model.parts.push_back(std::move(part));
  return static_cast<int>(model.parts.size()) - 1;
}

int FindPart(const Model& model, std::string_view name) {
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    if (model.parts[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::vector<glm::mat4> PartMatrices(const Model& model) {
  std::vector<glm::mat4> matrices;
  matrices.reserve(model.parts.size());
  for (const ModelPart& part : model.parts) {
    // Read from the right: scale, then turn, then offset. The part therefore turns about its own
    // origin, and its offset is stretched by the parent's scale.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), part.position) *
                            glm::mat4_cast(part.rotation) * glm::scale(glm::mat4(1.0f), part.scale);
    // An index that is negative or not yet computed, the part's own included, makes the part a
    // root instead of reading past the list.
    const bool hasParent = part.parent >= 0 && part.parent < static_cast<int>(matrices.size());
    matrices.push_back(hasParent ? matrices[static_cast<std::size_t>(part.parent)] * local : local);
  }
  return matrices;
}

Bounds ModelBounds(const Model& model) {
  const std::vector<glm::mat4> matrices = PartMatrices(model);
  BoxGrower box;
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    for (const Vertex& v : model.parts[i].mesh.vertices) {
      box.Add(glm::vec3(matrices[i] * glm::vec4(v.position, 1.0f)));
    }
  }
  return box.Result();
}

float ModelReach(const Model& model) {
  struct Joint {
    float distance = 0.0f;  // from the model's origin to the part's own origin
    float scale = 1.0f;     // the largest stretch of the part's frame
  };
  std::vector<Joint> joints;
  joints.reserve(model.parts.size());
  float reach = 0.0f;
  for (const ModelPart& part : model.parts) {
    const bool hasParent = part.parent >= 0 && part.parent < static_cast<int>(joints.size());
    const Joint above = hasParent ? joints[static_cast<std::size_t>(part.parent)] : Joint{};
    const glm::vec3 stretch = glm::abs(part.scale);
    // Turning keeps lengths, so offsets simply add up, stretched by the scales above: an offset of
    // length 2 under a parent at distance 3 with scale 2 gives 3 + 2 * 2 = 7.
    const Joint joint{above.distance + above.scale * glm::length(part.position),
                      above.scale * std::max({stretch.x, stretch.y, stretch.z})};
    float mesh = 0.0f;
    for (const Vertex& v : part.mesh.vertices) mesh = std::max(mesh, glm::length(v.position));
    reach = std::max(reach, joint.distance + joint.scale * mesh);
    joints.push_back(joint);
  }
  return reach;
}

Bounds MeshBounds(const Mesh& mesh) {
  BoxGrower box;
  for (const Vertex& v : mesh.vertices) box.Add(v.position);
  return box.Result();
}

void RecomputeFlatNormals(Mesh& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vertex& a = mesh.vertices[mesh.indices[i]];
    Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(cross);
    // Written as a negation so that a NaN length is skipped too.
    if (!(length > 1e-12f)) continue;
    // All three corners are overwritten, so triangles must not share vertices; a shared one would
    // keep the last triangle's normal.
    a.normal = b.normal = c.normal = cross / length;
  }
}

}  // namespace fl
