/*
 * Tests on activation, and again on release, whether the icon's kind is still locked for the
 * current side. A release on a locked icon compares the purse with the price, then either records
 * the kind in initscript::buyingunit and swaps screens or reveals the refusal label. No money is
 * taken here; BuyingUnitScript does that on confirmation.
 */
#include "menus/BarracksUnlockUnits.h"

#include "menus/menu_actions.h"
#include "menus/troop_slots.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void BarracksUnlockUnits::FirstFrame() {
  cangroup = object().Get<fl::CanvasGroup>();
}

void BarracksUnlockUnits::BecameActive() {
  cangroup = object().Get<fl::CanvasGroup>();
  // A drag that ended while the screen was switched off may have left it see-through.
  if (cangroup) cangroup->blocksTouches = true;
  notenoughmoneytext = notenoughmoney ? notenoughmoney->Get<fl::UiLabel>() : nullptr;
  // Cleared first and shown again only for a locked kind, so a purchase made since the last
  // activation removes the shade.
  if (myshade) myshade->SetActive(false);
  const int side = initscript::fraction;
  const int* bought = troop_slots::BoughtFlag(side, buttonindex);
  if (bought && !troop_slots::Available(side, buttonindex) && myshade) myshade->SetActive(true);
}

void BarracksUnlockUnits::PointerUp(const fl::PointerEvent&) {
  const int side = initscript::fraction;
  // Without a bought flag for this side and index there is nothing to sell, so the release is
  // ignored.
  if (!troop_slots::BoughtFlag(side, buttonindex)) return;
  if (troop_slots::Available(side, buttonindex)) return;
  // A purse equal to the price is enough; only a smaller one is refused.
  if (initscript::plmoney < troop_slots::Price(buttonindex)) {
    if (notenoughmoneytext) notenoughmoneytext->color.a = 1.0f;
    menu_actions::PlaySound(NoMoneySound);
    return;
  }
  // Set before the screens switch, because BuyingUnitScript reads it when it becomes active.
  initscript::buyingunit = buttonindex;
  GoToBuy();
}

void BarracksUnlockUnits::GoToBuy() {
  menu_actions::PlaySound(menuClick);
  if (barracksmenu) barracksmenu->SetActive(false);
  if (doyoubuymenu) doyoubuymenu->SetActive(true);
}

void BarracksUnlockUnits::Register(fl::TypeTable& table) {
  table.Type<BarracksUnlockUnits>("BarracksUnlockUnits")
      .Field("buttonindex", &BarracksUnlockUnits::buttonindex)
      .Field("myshade", &BarracksUnlockUnits::myshade)
      .Field("notenoughmoney", &BarracksUnlockUnits::notenoughmoney)
      .Field("barracksmenu", &BarracksUnlockUnits::barracksmenu)
      .Field("doyoubuymenu", &BarracksUnlockUnits::doyoubuymenu)
      .Field("menuClick", &BarracksUnlockUnits::menuClick)
      .Field("NoMoneySound", &BarracksUnlockUnits::NoMoneySound)
      .Operation("GoToBuy", &BarracksUnlockUnits::GoToBuy);
}
