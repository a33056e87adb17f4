/*
 * Makes the sprite's picture, colour, size, ground flag and rotation known to the type table by
 * name; no drawing is done here.
 */
#include "platform/scene_render/sprite_renderer.h"

#include "platform/core/type_table.h"

namespace fl {

void SpriteRenderer::Register(TypeTable& table) {
  table.Type<SpriteRenderer>("SpriteRenderer")
      .Field("picture", &SpriteRenderer::picture)
      .Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size)
      .Field("flatOnGround", &SpriteRenderer::flatOnGround)
      .Field("rotation", &SpriteRenderer::rotation);
}

}  // namespace fl
