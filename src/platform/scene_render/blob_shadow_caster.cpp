/*
 * Enters the shadow component in the type table as "BlobShadow", with its radius, opacity and
 * ground height as fields.
 */
#include "platform/scene_render/blob_shadow_caster.h"

#include "platform/core/type_table.h"

namespace fl {

void BlobShadowCaster::Register(TypeTable& table) {
  table.Type<BlobShadowCaster>("BlobShadow")
      .Field("radius", &BlobShadowCaster::radius)
      .Field("opacity", &BlobShadowCaster::opacity)
      .Field("groundHeight", &BlobShadowCaster::groundHeight);
}

}  // namespace fl
