/*
 * Gathers the drawing components' own registrations into one call and tells the resource store
 * which model names exist.
 */
#include "platform/scene_render/register_scene_render.h"

#include "platform/art/model_catalog.h"
#include "platform/data/resource_store.h"
#include "platform/scene_render/blob_shadow_caster.h"
#include "platform/scene_render/health_bar_display.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/post_processing.h"
#include "platform/scene_render/scene_light.h"
#include "platform/scene_render/sprite_drift.h"
#include "platform/scene_render/sprite_renderer.h"

#include <algorithm>

namespace fl {

void RegisterSceneRenderComponents(TypeTable& table) {
  ModelRenderer::Register(table);
  SpriteRenderer::Register(table);
  SpriteDrift::Register(table);
  HealthBarDisplay::Register(table);
  BlobShadowCaster::Register(table);
  SceneLight::Register(table);
  PostProcessing::Register(table);
}

void RegisterSceneRenderAssets(ResourceStore& store) {
  // The check only compares the name with the art layer's list and builds nothing, so a model has
  // to be in kModelNames to be accepted as an asset.
  store.RegisterAssetKind("model", [](std::string_view name) {
    return std::find(kModelNames.begin(), kModelNames.end(), name) != kModelNames.end();
  });
}

}  // namespace fl
