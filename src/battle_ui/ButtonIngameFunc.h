#pragma once
// One deployment button of the battle HUD: shows the picture and deployment price of the
// unit kind its troop slot holds for the player's side, and hides itself for an empty slot.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
class UiLabel;
}  // namespace fl

class ButtonIngameFunc : public fl::Behaviour {
 public:
  int IamButton = 0;  // troop slot 1 … 5
  fl::AssetRef emptybutton;
  fl::AssetRef USsold1img, USsold2img, USsold3img, USsold4img, USsold5img, USsold6img, USsold7img,
      USsold8img;
  fl::AssetRef GERsold1img, GERsold2img, GERsold3img, GERsold4img, GERsold5img, GERsold6img,
      GERsold7img, GERsold8img;
  fl::Ref<fl::UiLabel> costtext;
  fl::Ref<fl::UiImage> myimage;  // the button's own image, taken each time it is shown

  void BecameActive() override;

  // The price the button shows; 0 while its slot is empty.
  int ShownPrice() const { return shownPrice_; }

  static void Register(fl::TypeTable& table);

 private:
  // Must match the prices the battle controller charges.
  int uscost1 = 40, uscost2 = 60, uscost3 = 95, uscost4 = 150, uscost5 = 100, uscost6 = 80,
      uscost7 = 250, uscost8 = 600;
  int gercost1 = 35, gercost2 = 70, gercost3 = 80, gercost4 = 130, gercost5 = 150, gercost6 = 100,
      gercost7 = 300, gercost8 = 500;
  int shownPrice_ = 0;
};
