/*
 * Picks one of sixteen pictures by side and mojeid through SidePicture and puts it on the image of
 * the same object. The choice is made on activation only, so a change of side while the icon is
 * active shows at its next activation.
 */
#include "menus/Barracksuniticons.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "state/initscript.h"

void Barracksuniticons::BecameActive() {
  myimg = object().Get<fl::UiImage>();
  const KindPictures us{&ussold1, &ussold2, &ussold3, &ussold4,
                        &ussold5, &ussold6, &ussold7, &ussold8};
  const KindPictures ger{&gersold1, &gersold2, &gersold3, &gersold4,
                         &gersold5, &gersold6, &gersold7, &gersold8};
  const fl::AssetRef* picture = SidePicture(initscript::fraction, mojeid, us, ger);
  // When SidePicture finds nothing for the side and kind, the image keeps the picture it had.
  if (picture && myimg) myimg->picture = *picture;
}

void Barracksuniticons::Register(fl::TypeTable& table) {
  auto type = table.Type<Barracksuniticons>("Barracksuniticons");
  type.Field("mojeid", &Barracksuniticons::mojeid);
  fl::AssetRef Barracksuniticons::*us[] = {
      &Barracksuniticons::ussold1, &Barracksuniticons::ussold2, &Barracksuniticons::ussold3,
      &Barracksuniticons::ussold4, &Barracksuniticons::ussold5, &Barracksuniticons::ussold6,
      &Barracksuniticons::ussold7, &Barracksuniticons::ussold8};
  fl::AssetRef Barracksuniticons::*ger[] = {
      &Barracksuniticons::gersold1, &Barracksuniticons::gersold2, &Barracksuniticons::gersold3,
      &Barracksuniticons::gersold4, &Barracksuniticons::gersold5, &Barracksuniticons::gersold6,
      &Barracksuniticons::gersold7, &Barracksuniticons::gersold8};
  // The name comes from the index: k = 0 registers "ussold1" with us[0] and k = 7 registers
  // "ussold8" with us[7], so both arrays must stay in number order.
  for (int k = 0; k < 8; ++k) type.Field("ussold" + std::to_string(k + 1), us[k]);
  for (int k = 0; k < 8; ++k) type.Field("gersold" + std::to_string(k + 1), ger[k]);
}
