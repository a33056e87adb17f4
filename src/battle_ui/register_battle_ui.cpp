#include "battle_ui/register_battle_ui.h"

#include "battle_ui/TutorialManage.h"
#include "battle_ui/fadeinscript.h"

void RegisterBattleUiTypes(fl::TypeTable& table) {
  fadeinscript::Register(table);
  TutorialManage::Register(table);
}
