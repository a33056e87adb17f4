/*
 * Keeps a lock and the list entry it covers in step with the saved unlock flags. When the lock
 * becomes active it sets the entry's usability from its kind's flag and destroys itself if that
 * flag is 1. A purchase sets the flag, enables the entry, takes the price and saves.
 */
#include "menus/SurvivalUnlockUnitButton.h"

#include "menus/SurvivalUnitListButton.h"
#include "menus/menu_actions.h"
#include "menus/survival_levels.h"
#include "platform/core/world.h"
#include "state/SaveGame.h"
#include "state/initscript.h"
#include "state/levelcontrol.h"

void SurvivalUnlockUnitButton::SetUnitButtonUsable(bool usable) {
  if (!_UnitButton) return;
  if (auto* entry = _UnitButton->Get<SurvivalUnitListButton>()) entry->SetUsable(usable);
}

void SurvivalUnlockUnitButton::BecameActive() {
  const bool unlocked = survival_levels::Unlocked(_ButtonIndex);
  SetUnitButtonUsable(unlocked);
  if (unlocked) world().Destroy(&object());
}

void SurvivalUnlockUnitButton::BuyUnit() {
  // Must come before the flag is written below: Unlocked answers false for an index such as 8, so
  // that check alone would not stop an access past the array.
  if (_ButtonIndex < 0 || _ButtonIndex >= survival_levels::kKinds) return;
  if (survival_levels::Unlocked(_ButtonIndex)) {
    // Bought already (a second press before the lock went): nothing more to pay.
    SetUnitButtonUsable(true);
    world().Destroy(&object());
    return;
  }
  // A negative price is refused too, as subtracting it would add money; 100 money at price 100
  // passes and leaves 0.
  if (initscript::plmoney < _Price || _Price < 0) {
    menu_actions::PlaySound(_NoMoneySound);
    return;
  }
  initscript::_SurvivalUnitsUnlocked[_ButtonIndex] = 1;
  SetUnitButtonUsable(true);
  initscript::plmoney -= _Price;
  world().Destroy(&object());
  if (levelcontrol* menu = world().FindBehaviour<levelcontrol>()) {
    menu_actions::CallOperation(&menu->object(), "CreateBuySound");
  }
  SaveGame::Save();
}

void SurvivalUnlockUnitButton::Register(fl::TypeTable& table) {
  table.Type<SurvivalUnlockUnitButton>("SurvivalUnlockUnitButton")
      .Field("_ButtonIndex", &SurvivalUnlockUnitButton::_ButtonIndex)
      .Field("_Price", &SurvivalUnlockUnitButton::_Price)
      .Field("_UnitButton", &SurvivalUnlockUnitButton::_UnitButton)
      .Field("_NoMoneySound", &SurvivalUnlockUnitButton::_NoMoneySound)
      .Operation("BuyUnit", &SurvivalUnlockUnitButton::BuyUnit);
}
