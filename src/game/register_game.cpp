#include "game/register_game.h"

#include "platform/core/type_table.h"
#include "platform/scene_render/register_scene_render.h"

void RegisterGameTypes() {
  [[maybe_unused]] fl::TypeTable& table = fl::TypeTable::Get();
  fl::RegisterSceneRenderComponents(table);
  // One line per game layer, lowest first: state, ads, battle, battle_ui, survival, menus,
  // localization, effects.
}
