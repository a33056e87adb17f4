/*
 * Sets an icon's own picture when it becomes active and drives the information panel while it is
 * pressed. Press and release both go through Show, which stores the kind in the shared
 * infomenuunit and then has the panel redraw itself.
 */
#include "menus/UnitsInfoSkript.h"

#include <string>

#include "menus/UnitInfoUpdate.h"
#include "platform/ui/ui_image.h"
#include "state/initscript.h"

void UnitsInfoSkript::BecameActive() {
  unitimg = object().Get<fl::UiImage>();
  const KindPictures us{&USimg1, &USimg2, &USimg3, &USimg4, &USimg5, &USimg6, &USimg7, &USimg8};
  const KindPictures ger{&GERimg1, &GERimg2, &GERimg3, &GERimg4,
                         &GERimg5, &GERimg6, &GERimg7, &GERimg8};
  // Any side but the US shows the Wehrmacht's pictures here.
  const int side = initscript::fraction == 0 ? 0 : 1;
  // An index outside 1 … 8 gives null, and the image then keeps the picture it had.
  const fl::AssetRef* picture = SidePicture(side, unitindex, us, ger);
  if (picture && unitimg) unitimg->picture = *picture;
}

void UnitsInfoSkript::Show(int kind) {
  // Has to be set before the redraw, because Aktualizuj takes no argument and reads the kind from
  // here; 0 hides and empties the panel.
  initscript::infomenuunit = kind;
  UnitInfoUpdate* panel = InfoMenuGO ? InfoMenuGO->Get<UnitInfoUpdate>() : nullptr;
  if (panel) panel->Aktualizuj();
}

void UnitsInfoSkript::PointerDown(const fl::PointerEvent&) {
  Show(unitindex);
}

void UnitsInfoSkript::PointerUp(const fl::PointerEvent&) {
  Show(0);
}

void UnitsInfoSkript::Register(fl::TypeTable& table) {
  using T = UnitsInfoSkript;
  auto type = table.Type<T>("UnitsInfoSkript");
  type.Field("unitindex", &T::unitindex).Field("InfoMenuGO", &T::InfoMenuGO);
  fl::AssetRef T::*us[] = {&T::USimg1, &T::USimg2, &T::USimg3, &T::USimg4,
                           &T::USimg5, &T::USimg6, &T::USimg7, &T::USimg8};
  fl::AssetRef T::*ger[] = {&T::GERimg1, &T::GERimg2, &T::GERimg3, &T::GERimg4,
                            &T::GERimg5, &T::GERimg6, &T::GERimg7, &T::GERimg8};
  for (int k = 0; k < 8; ++k) type.Field("USimg" + std::to_string(k + 1), us[k]);
  for (int k = 0; k < 8; ++k) type.Field("GERimg" + std::to_string(k + 1), ger[k]);
}
