/*
 * Asks levelcontrol for the click, then hides one scene object and shows the other; a missing
 * controller or empty reference skips only its own step.
 */
#include "menus/MenuScreenSwitch.h"

#include "platform/core/world.h"
#include "state/levelcontrol.h"

void MenuScreenSwitch::Register(fl::TypeTable& table) {
  table.Type<MenuScreenSwitch>("MenuScreenSwitch")
      .Field("_Hide", &MenuScreenSwitch::_Hide)
      .Field("_Show", &MenuScreenSwitch::_Show)
      .Operation("Switch", &MenuScreenSwitch::Switch);
}

void MenuScreenSwitch::Switch() {
  if (levelcontrol* menu = world().FindBehaviour<levelcontrol>()) menu->CreateClickSound();
  if (_Hide) _Hide->SetActive(false);
  if (_Show) _Show->SetActive(true);
}
