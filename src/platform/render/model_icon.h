#pragma once
// Pictures of models seen from the front-right and above, so icons match the units in play.

#include "platform/art/mesh.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace fl {

// World matrix of every part in the model's rest pose; a bad parent index counts as the root.
std::vector<glm::mat4> RestPoseMatrices(const Model& model);

// A size x size picture of the model on a transparent background, framed to fill it.
Image RenderModelIcon(Renderer& renderer, const Model& model, int size);

}  // namespace fl
