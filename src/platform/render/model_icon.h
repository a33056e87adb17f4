#pragma once
// Pictures of models seen from the front-right and above, so icons match the units in play.

#include "platform/art/mesh.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"

namespace fl {

// A size x size picture of the model on a transparent background, framed to fill it.
Image RenderModelIcon(Renderer& renderer, const Model& model, int size);

}  // namespace fl
