/*
 * Fills the one shared type table, first with the platform's components and then with the game's
 * layers. Main calls this once, before it reads the configuration and starts the program, so the
 * types are in place by the time the run begins.
 */
#include "game/register_game.h"

#include "ads/register_ads.h"
#include "battle/register_battle.h"
#include "battle_ui/register_battle_ui.h"
#include "effects/register_effects.h"
#include "localization/register_localization.h"
#include "menus/register_menus.h"
#include "platform/components/register_components.h"
#include "platform/core/type_table.h"
#include "platform/scene_physics/register_scene_physics.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/register_ui.h"
#include "state/register_state.h"
#include "survival/register_survival.h"

void RegisterGameTypes() {
  [[maybe_unused]] fl::TypeTable& table = fl::TypeTable::Get();
  // The platform's own component types go in ahead of the game behaviours, which are built on top
  // of them.
  fl::RegisterComponentsComponents(table);
  fl::RegisterScenePhysicsComponents(table);
  fl::RegisterSceneRenderComponents(table);
  fl::RegisterUiComponents(table);
  // One line per game layer, lowest first: state, ads, battle, battle_ui, survival, menus,
  // localization, effects.
  RegisterStateTypes(table);
  RegisterAdsTypes(table);
  RegisterBattleTypes(table);
  RegisterBattleUiTypes(table);
  RegisterSurvivalTypes(table);
  RegisterMenusTypes(table);
  RegisterLocalizationTypes(table);
  RegisterEffectsTypes(table);
}
