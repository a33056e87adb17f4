#pragma once
// Assembling procedural models and measuring them.

#include "platform/art/mesh.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace fl {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 Size() const { return max - min; }
};

// Appends a part and returns its index; parent must already be in the model (-1 = root).
int AddPart(Model& model, std::string_view name, int parent, glm::vec3 position, Mesh mesh);

// Index of the first part with that name, or -1.
int FindPart(const Model& model, std::string_view name);

// Model-space matrix of every part in the model's rest pose, in part order.
std::vector<glm::mat4> PartMatrices(const Model& model);

// Box around every vertex of every part in the rest pose; all zero for an empty model.
Bounds ModelBounds(const Model& model);

// Distance from the model's origin that no vertex passes however the parts turn at their
// joints: each part's offset from its parent added up along the chain, then its mesh.
float ModelReach(const Model& model);

// Box around one mesh in its own frame.
Bounds MeshBounds(const Mesh& mesh);

// Gives every triangle its face normal again after its corners were moved; triangles that
// collapsed to nothing keep their old normal.
void RecomputeFlatNormals(Mesh& mesh);

}  // namespace fl
