/*
 * Gathers the registration of the battle types in one call. The given table is handed to each
 * class's own Register in turn, and the validator then receives the check for mission scenes. A
 * new battle behaviour needs its header and its Register line here to be part of that call.
 */
#include "battle/register_battle.h"

#include "battle/BodyTurn.h"
#include "battle/BombAI.h"
#include "battle/DefeatLines.h"
#include "battle/DestroyScript.h"
#include "battle/EnemyTankSpawner.h"
#include "battle/ExplozeDestroyTrigger.h"
#include "battle/FlagEffectControl.h"
#include "battle/FlagOnTap.h"
#include "battle/GameController.h"
#include "battle/HealthbarLookat.h"
#include "battle/PropellerScript.h"
#include "battle/StandingEnemySpawner.h"
#include "battle/StopSpawnScript.h"
#include "battle/TankTowerAI.h"
#include "battle/allyAI.h"
#include "battle/basicsoldier.h"
#include "battle/bulletskript.h"
#include "battle/enemyAI.h"
#include "battle/enemyspawner.h"
#include "battle/flagcollision.h"
#include "battle/flagscript.h"
#include "battle/gamecontrols.h"
#include "battle/mission_scene_rule.h"
#include "battle/vykreslipenize.h"
#include "platform/core/type_table.h"
#include "platform/data/validate.h"

// Order: the scene's controllers first (the others find them), then the field's pieces.
void RegisterBattleTypes(fl::TypeTable& table) {
  GameController::Register(table);
  gamecontrols::Register(table);
  vykreslipenize::Register(table);
  flagcollision::Register(table);
  flagscript::Register(table);
  FlagOnTap::Register(table);
  FlagEffectControl::Register(table);
  DefeatLines::Register(table);
  allyAI::Register(table);
  enemyAI::Register(table);
  basicsoldier::Register(table);
  HealthbarLookat::Register(table);
  enemyspawner::Register(table);
  StopSpawnScript::Register(table);
  StandingEnemySpawner::Register(table);
  EnemyTankSpawner::Register(table);
  PropellerScript::Register(table);
  BombAI::Register(table);
  ExplozeDestroyTrigger::Register(table);
  DestroyScript::Register(table);
  BodyTurn::Register(table);
  bulletskript::Register(table);
  TankTowerAI::Register(table);

  // The initialiser of a local static runs once, so a second call, perhaps with another table,
  // registers the types there but does not add the rule twice. The comma expression only supplies
  // a value to store.
  static const bool rule_added = (fl::AddSceneRule(CheckMissionScene), true);
  (void)rule_added;
}
