#pragma once
// The drawing components for scene data, and the asset kind "model".

namespace fl {

class TypeTable;
class ResourceStore;

void RegisterSceneRenderComponents(TypeTable& table);
// {"asset": "model/<name>"} names one of the art layer's models.
void RegisterSceneRenderAssets(ResourceStore& store);

}  // namespace fl
