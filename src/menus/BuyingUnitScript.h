#pragma once
// The purchase screen of the unit shop: asks whether to buy the offered kind, with its
// picture, price and the player's money, and buys it on confirmation.

#include <vector>

#include "localization/LocalizationText.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
class UiLabel;
}  // namespace fl

class BuyingUnitScript : public fl::Behaviour {
 public:
  // Where a question phrase puts the unit's name, so each language places its own marks.
  static constexpr const char* kNamePlaceholder = "{0}";

  fl::Ref<fl::SceneObject> buyingmenu;
  fl::Ref<fl::SceneObject> barracksmenu;
  fl::Ref<fl::SceneObject> BuymenuimgGO;
  fl::Ref<fl::UiImage> Buymenuimg;
  fl::Ref<fl::UiLabel> costtext, costtextbg;
  fl::Ref<fl::UiLabel> unitnametext, unitnametextbg;
  fl::Ref<fl::UiLabel> plmoneytext;
  fl::AssetRef US4, US5, US6, US7, US8;
  fl::AssetRef GER4, GER5, GER6, GER7, GER8;
  fl::Ref<fl::SceneObject> manager;  // carries the menu controller
  fl::TemplateRef clickSound, clickSound2;
  // The names of kinds 4 … 8, in this order.
  std::vector<fl::Ref<LocalizationText>> _LocalizedWords;
  // The question around the name, e.g. "Buy {0}?".
  fl::Ref<LocalizationText> _QuestionWord;

  void BecameActive() override;
  // Bound to the confirm button.
  void YesBuy();
  // Bound to the cancel button.
  void NotBuy();

  static void Register(fl::TypeTable& table);

 private:
  void Fill();
  std::string Question(const std::string& name) const;
  void BackToBarracks();
};
