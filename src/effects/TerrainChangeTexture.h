#pragma once
// Gives a terrain another ground look when a scene starts (summer fields, mud, snow). The
// terrain's layers are the parts of its model; a layer it does not have changes nothing.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"
#include "platform/scene_render/model_renderer.h"

class TerrainChangeTexture : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::ModelRenderer> _Terrain;  // empty: the terrain on this object
  fl::AssetRef _Texture2D;              // {"asset": "model/terrain_snow"} …
  int _LayerToChange = 0;

  void FirstFrame() override;
  void UpdateTerrainTexture(int layer, const fl::AssetRef& tex);
};
