/*
 * Passes one table to the Register function of each behaviour in this group, so a caller needs a
 * single call to make them all known. A new behaviour needs its include and its line here, while
 * its fields and operations are listed in its own Register.
 */
#include "battle_ui/register_battle_ui.h"

#include "battle_ui/BattleKeys.h"
#include "battle_ui/ButtonIngameFunc.h"
#include "battle_ui/CamDragScript.h"
#include "battle_ui/CamPosition.h"
#include "battle_ui/DeployCardRow.h"
#include "battle_ui/JumpToMousePosition.h"
#include "battle_ui/ResultBanner.h"
#include "battle_ui/StartLevelText.h"
#include "battle_ui/TutorialManage.h"
#include "battle_ui/cameraMovements.h"
#include "battle_ui/camerascript.h"
#include "battle_ui/fadeinscript.h"

void RegisterBattleUiTypes(fl::TypeTable& table) {
  ButtonIngameFunc::Register(table);
  DeployCardRow::Register(table);
  BattleKeys::Register(table);
  StartLevelText::Register(table);
  ResultBanner::Register(table);
  fadeinscript::Register(table);
  TutorialManage::Register(table);
  CamPosition::Register(table);
  CamDragScript::Register(table);
  camerascript::Register(table);
  cameraMovements::Register(table);
  JumpToMousePosition::Register(table);
}
