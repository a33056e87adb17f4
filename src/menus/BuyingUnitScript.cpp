/*
 * Works on the kind left in initscript::buyingunit: activation fills the labels and picture from
 * it, and confirmation buys that kind for the side in initscript::fraction. The names and both
 * picture arrays share one index, the kind minus the first bought kind. Both answers call
 * MoneyUpdate on the manager and return to the barracks, but only YesBuy changes the purse and
 * saves.
 */
#include "menus/BuyingUnitScript.h"

#include <string>

#include "menus/menu_actions.h"
#include "menus/troop_slots.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace {
constexpr int kOffered = 5;  // kinds 4 … 8
}

void BuyingUnitScript::BecameActive() {
  Fill();
}

// Replaces the first placeholder only: "Buy {0}?" with the name "Tank" gives "Buy Tank?". If the
// phrase is absent or has no placeholder, the bare name is returned, so the label still tells what
// is offered.
std::string BuyingUnitScript::Question(const std::string& name) const {
  std::string question = _QuestionWord ? _QuestionWord->GetLocalizedWord() : "";
  const std::string placeholder = kNamePlaceholder;
  const auto at = question.find(placeholder);
  if (at == std::string::npos) return name;
  return question.replace(at, placeholder.size(), name);
}

void BuyingUnitScript::Fill() {
  std::string names[kOffered];
  // Bounded by the list as well as the array, so a short list or a null entry just leaves that
  // name empty.
  for (int i = 0; i < kOffered && i < static_cast<int>(_LocalizedWords.size()); ++i) {
    if (_LocalizedWords[i]) names[i] = _LocalizedWords[i]->GetLocalizedWord();
  }
  Buymenuimg = BuymenuimgGO ? BuymenuimgGO->Get<fl::UiImage>() : nullptr;
  const int kind = initscript::buyingunit;
  // Guards every array index below: kind 4 gives index 0 and kind 8 gives 4, while a kind outside
  // the range leaves the price, name and picture as they were.
  const bool offered = kind >= troop_slots::kFirstBoughtKind && kind <= troop_slots::kKinds;
  if (offered) {
    if (costtext) costtext->text = std::to_string(troop_slots::Price(kind));
    if (unitnametext) {
      unitnametext->text = Question(names[kind - troop_slots::kFirstBoughtKind]);
    }
  }
  // The background labels copy the finished texts, so this has to come after the price and name
  // are set.
  if (unitnametextbg && unitnametext) unitnametextbg->text = unitnametext->text;
  if (costtextbg && costtext) costtextbg->text = costtext->text;
  if (plmoneytext) plmoneytext->text = std::to_string(initscript::plmoney);
  if (!offered || !Buymenuimg) return;
  const fl::AssetRef* us[kOffered] = {&US4, &US5, &US6, &US7, &US8};
  const fl::AssetRef* ger[kOffered] = {&GER4, &GER5, &GER6, &GER7, &GER8};
  const int i = kind - troop_slots::kFirstBoughtKind;
  // A side other than 0 or 1 keeps the previous picture.
  if (initscript::fraction == 0) Buymenuimg->picture = *us[i];
  if (initscript::fraction == 1) Buymenuimg->picture = *ger[i];
}

void BuyingUnitScript::YesBuy() {
  menu_actions::PlaySound(clickSound);
  menu_actions::PlaySound(clickSound2);
  const int kind = initscript::buyingunit;
  const int price = troop_slots::Price(kind);
  int* bought = troop_slots::BoughtFlag(initscript::fraction, kind);
  // Checked again here: a second confirmation or an odd saved flag or purse must neither
  // charge twice nor leave the money below zero.
  if (bought && *bought != 1 && initscript::plmoney >= price) {
    *bought = 1;
    // Runs only together with setting the flag. With 500 in the purse and a price of 500 the check
    // passes and 0 is left.
    initscript::plmoney -= price;
  }
  // Called after the charge, so the operation runs with the new amount in place. This call, the
  // save and the return also happen when the purchase was refused.
  menu_actions::CallOperation(manager.get(), "MoneyUpdate");
  SaveGame::Save();
  BackToBarracks();
}

void BuyingUnitScript::NotBuy() {
  menu_actions::PlaySound(clickSound);
  menu_actions::CallOperation(manager.get(), "MoneyUpdate");
  BackToBarracks();
}

void BuyingUnitScript::BackToBarracks() {
  if (buyingmenu) buyingmenu->SetActive(false);
  if (barracksmenu) barracksmenu->SetActive(true);
}

void BuyingUnitScript::Register(fl::TypeTable& table) {
  using T = BuyingUnitScript;
  table.Type<T>("BuyingUnitScript")
      .Field("buyingmenu", &T::buyingmenu)
      .Field("barracksmenu", &T::barracksmenu)
      .Field("BuymenuimgGO", &T::BuymenuimgGO)
      .Field("costtext", &T::costtext)
      .Field("costtextbg", &T::costtextbg)
      .Field("unitnametext", &T::unitnametext)
      .Field("unitnametextbg", &T::unitnametextbg)
      .Field("plmoneytext", &T::plmoneytext)
      .Field("US4", &T::US4)
      .Field("US5", &T::US5)
      .Field("US6", &T::US6)
      .Field("US7", &T::US7)
      .Field("US8", &T::US8)
      .Field("GER4", &T::GER4)
      .Field("GER5", &T::GER5)
      .Field("GER6", &T::GER6)
      .Field("GER7", &T::GER7)
      .Field("GER8", &T::GER8)
      .Field("manager", &T::manager)
      .Field("clickSound", &T::clickSound)
      .Field("clickSound2", &T::clickSound2)
      .Field("_LocalizedWords", &T::_LocalizedWords)
      .Field("_QuestionWord", &T::_QuestionWord)
      .Operation("YesBuy", &T::YesBuy)
      .Operation("NotBuy", &T::NotBuy);
}
