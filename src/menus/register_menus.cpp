/*
 * Brings the registration of the menu behaviours together in one call, handing the same table to
 * each class's static Register. In classes such as UpgradeFlash and UnitInfoUpdate that function
 * names the type, its fields and its operations as strings. A new menu behaviour is added with its
 * header here and one call below.
 */
#include "menus/register_menus.h"

#include "menus/AdOverlay.h"
#include "menus/BarracksMoneyText.h"
#include "menus/BarracksTroopsInBattle.h"
#include "menus/BarracksUnitDrop.h"
#include "menus/BarracksUnlockUnits.h"
#include "menus/Barracksuniticons.h"
#include "menus/BuyingUnitScript.h"
#include "menus/DragScript.h"
#include "menus/EquippableButton.h"
#include "menus/GameModeMenu.h"
#include "menus/LevelButtonScript.h"
#include "menus/MenuHighscoreText.h"
#include "menus/MenuScreenSwitch.h"
#include "menus/PolicyRedirect.h"
#include "menus/PostProcessingSetup.h"
#include "menus/PostProcessingSetupMenu.h"
#include "menus/RightToLeftMirror.h"
#include "menus/SettingsMenu.h"
#include "menus/SurvivalBarracksController.h"
#include "menus/SurvivalModeMenu.h"
#include "menus/SurvivalUnitListButton.h"
#include "menus/SurvivalUnlockUnitButton.h"
#include "menus/UnitInfoUpdate.h"
#include "menus/UnitsInfoSkript.h"
#include "menus/UpgradeFlash.h"

void RegisterMenusTypes(fl::TypeTable& table) {
  // Barracks, unit shop, unit information and survival barracks.
  DragScript::Register(table);
  Barracksuniticons::Register(table);
  BarracksTroopsInBattle::Register(table);
  BarracksUnitDrop::Register(table);
  BarracksMoneyText::Register(table);
  BarracksUnlockUnits::Register(table);
  BuyingUnitScript::Register(table);
  // The next two work as a pair: an icon finds the UnitInfoUpdate on its InfoMenuGO object and has
  // it redraw on press and release.
  UnitInfoUpdate::Register(table);
  UnitsInfoSkript::Register(table);
  SurvivalBarracksController::Register(table);
  EquippableButton::Register(table);
  // The unlock button registered next looks for this type on the object in its _UnitButton field
  // to switch the entry on or off.
  SurvivalUnitListButton::Register(table);
  SurvivalUnlockUnitButton::Register(table);
  UpgradeFlash::Register(table);
  // Mission and mode choice, settings, the policy link, the advertisement card.
  AdOverlay::Register(table);
  GameModeMenu::Register(table);
  LevelButtonScript::Register(table);
  MenuHighscoreText::Register(table);
  MenuScreenSwitch::Register(table);
  PolicyRedirect::Register(table);
  PostProcessingSetup::Register(table);
  PostProcessingSetupMenu::Register(table);
  RightToLeftMirror::Register(table);
  SettingsMenu::Register(table);
  SurvivalModeMenu::Register(table);
}
