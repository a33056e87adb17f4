/*
 * On its first frame, swaps the whole model of a terrain renderer for the configured asset,
 * provided the renderer is built and has the configured layer.
 */
#include "effects/TerrainChangeTexture.h"

#include "platform/core/scene_object.h"

void TerrainChangeTexture::Register(fl::TypeTable& table) {
  table.Type<TerrainChangeTexture>("TerrainChangeTexture")
      .Field("_Terrain", &TerrainChangeTexture::_Terrain)
      .Field("_Texture2D", &TerrainChangeTexture::_Texture2D)
      .Field("_LayerToChange", &TerrainChangeTexture::_LayerToChange);
}

void TerrainChangeTexture::FirstFrame() {
  if (!_Terrain) _Terrain = object().Get<fl::ModelRenderer>();
  UpdateTerrainTexture(_LayerToChange, _Texture2D);
}

void TerrainChangeTexture::UpdateTerrainTexture(int layer, const fl::AssetRef& tex) {
  fl::ModelRenderer* terrain = _Terrain.get();
  // The layer number only decides whether the swap happens: with 4 parts, 0 to 3 pass and 4
  // returns.
  if (!terrain || !terrain->built() || layer < 0 ||
      layer >= static_cast<int>(terrain->part_count())) {
    return;
  }
  terrain->model = tex;
}
