/*
 * Each time a deployment button becomes active, it reads the side and that side's slot fields from
 * initscript, turns the slot's kind number into a picture and a price, and hides itself if the
 * picture is still the empty one. The side and slots must be set before activation, as a later
 * change shows only when the button is activated again.
 */
#include "battle_ui/ButtonIngameFunc.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

namespace {
constexpr int kTroopSlots = 5;
constexpr int kKinds = 8;

bool Same(const fl::AssetRef& a, const fl::AssetRef& b) {
  return a.kind == b.kind && a.name == b.name;
}

// The slot field of troop slot 1 … 5 for a side, or 0 for any other slot.
int SlotField(bool us, int slot) {
  if (slot < 1 || slot > kTroopSlots) return 0;
  // Filled on every call, as the slots can change between battles; a static array would keep the
  // first values.
  const int us_slots[kTroopSlots] = {initscript::UStroop1, initscript::UStroop2,
                                     initscript::UStroop3, initscript::UStroop4,
                                     initscript::UStroop5};
  const int ger_slots[kTroopSlots] = {initscript::GERtroop1, initscript::GERtroop2,
                                      initscript::GERtroop3, initscript::GERtroop4,
                                      initscript::GERtroop5};
  return us ? us_slots[slot - 1] : ger_slots[slot - 1];
}
}  // namespace

void ButtonIngameFunc::BecameActive() {
  myimage = object().Get<fl::UiImage>();
  fl::AssetRef picture = emptybutton;
  shownPrice_ = 0;
  // Position in these four tables is the kind number minus one, so pictures and prices must keep
  // the same order.
  const fl::AssetRef* us_pictures[kKinds] = {&USsold1img, &USsold2img, &USsold3img, &USsold4img,
                                             &USsold5img, &USsold6img, &USsold7img, &USsold8img};
  const fl::AssetRef* ger_pictures[kKinds] = {&GERsold1img, &GERsold2img, &GERsold3img,
                                              &GERsold4img, &GERsold5img, &GERsold6img,
                                              &GERsold7img, &GERsold8img};
  const int us_prices[kKinds] = {uscost1, uscost2, uscost3, uscost4,
                                 uscost5, uscost6, uscost7, uscost8};
  const int ger_prices[kKinds] = {gercost1, gercost2, gercost3, gercost4,
                                  gercost5, gercost6, gercost7, gercost8};
  // At most one side passes; with a fraction other than 0 or 1 the button stays empty and hides.
  for (const bool us : {true, false}) {
    if (initscript::fraction != (us ? 0 : 1)) continue;
    const int kind = SlotField(us, IamButton);
    if (kind < 1 || kind > kKinds) continue;
    // With fraction 1, IamButton 2 and GERtroop2 at 4, index 3 gives GERsold4img and a price of
    // 130.
    picture = *(us ? us_pictures : ger_pictures)[kind - 1];
    shownPrice_ = (us ? us_prices : ger_prices)[kind - 1];
    if (costtext) costtext->text = std::to_string(shownPrice_);
  }
  if (myimage) myimage->picture = picture;
  // Compares pictures, not kinds, so a kind given the same asset as emptybutton hides too.
  if (Same(picture, emptybutton)) object().SetActive(false);
}

void ButtonIngameFunc::Register(fl::TypeTable& table) {
  // The prices aren't registered and keep the defaults set in the class.
  table.Type<ButtonIngameFunc>("ButtonIngameFunc")
      .Field("IamButton", &ButtonIngameFunc::IamButton)
      .Field("emptybutton", &ButtonIngameFunc::emptybutton)
      .Field("USsold1img", &ButtonIngameFunc::USsold1img)
      .Field("USsold2img", &ButtonIngameFunc::USsold2img)
      .Field("USsold3img", &ButtonIngameFunc::USsold3img)
      .Field("USsold4img", &ButtonIngameFunc::USsold4img)
      .Field("USsold5img", &ButtonIngameFunc::USsold5img)
      .Field("USsold6img", &ButtonIngameFunc::USsold6img)
      .Field("USsold7img", &ButtonIngameFunc::USsold7img)
      .Field("USsold8img", &ButtonIngameFunc::USsold8img)
      .Field("GERsold1img", &ButtonIngameFunc::GERsold1img)
      .Field("GERsold2img", &ButtonIngameFunc::GERsold2img)
      .Field("GERsold3img", &ButtonIngameFunc::GERsold3img)
      .Field("GERsold4img", &ButtonIngameFunc::GERsold4img)
      .Field("GERsold5img", &ButtonIngameFunc::GERsold5img)
      .Field("GERsold6img", &ButtonIngameFunc::GERsold6img)
      .Field("GERsold7img", &ButtonIngameFunc::GERsold7img)
      .Field("GERsold8img", &ButtonIngameFunc::GERsold8img)
      .Field("costtext", &ButtonIngameFunc::costtext);
}
