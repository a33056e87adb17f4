#pragma once
// Markings stamped flat onto surfaces: the US white star, the straight-armed cross of German
// vehicles and flags, and the medic's red cross.

#include "platform/art/mesh_builder.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

// Five-pointed star around the origin, first point up.
std::vector<glm::vec2> StarOutline(float radius);
// Plus shape around the origin: arms reach `reach` from the centre, `width` wide.
std::vector<glm::vec2> CrossOutline(float reach, float width);

// Placement for a decal at `point` whose face looks along `facing` (its polygon's -z).
glm::mat4 DecalPlacement(glm::vec3 point, glm::vec3 facing);

// Each stamps its marking with the builder's placement as the surface frame; the builder's
// placement is restored afterwards.
void AddStar(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float radius);
void AddBalkenkreuz(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float reach);
void AddRedCross(MeshBuilder& builder, glm::vec3 point, glm::vec3 facing, float reach);

}  // namespace fl
