#include "menus/BarracksTroopsInBattle.h"

#include <string>

#include "menus/DragScript.h"
#include "menus/menu_actions.h"
#include "menus/troop_slots.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_image.h"
#include "state/MenuScript.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

int BarracksTroopsInBattle::ShownKind() const {
  const int* slot = troop_slots::Slot(initscript::fraction, troopid);
  if (!slot || !troop_slots::Available(initscript::fraction, *slot)) return 0;
  return *slot;
}

bool BarracksTroopsInBattle::MarkerShown() const {
  return deleteobject && deleteobject->active_self();
}

void BarracksTroopsInBattle::ShowMarker(bool shown) {
  if (deleteobject) deleteobject->SetActive(shown);
}

void BarracksTroopsInBattle::UpdateMePls() {
  myimg = object().Get<fl::UiImage>();
  if (!myimg) return;
  myimg->picture = emptybutton;
  const KindPictures us{&ussold1, &ussold2, &ussold3, &ussold4,
                        &ussold5, &ussold6, &ussold7, &ussold8};
  const KindPictures ger{&gersold1, &gersold2, &gersold3, &gersold4,
                         &gersold5, &gersold6, &gersold7, &gersold8};
  if (const fl::AssetRef* picture = SidePicture(initscript::fraction, ShownKind(), us, ger)) {
    myimg->picture = *picture;
  }
}

void BarracksTroopsInBattle::Drop(const fl::PointerEvent& event) {
  // Only an icon whose kind the side has fills a slot; anything else dropped here (a locked
  // icon, a drag that began elsewhere) leaves the slot as it was.
  const fl::SceneObject* dragged = event.dragged.get();
  const DragScript* icon = dragged ? dragged->Get<DragScript>() : nullptr;
  const int kind = icon ? icon->CarriedKind() : 0;
  int* slot = troop_slots::Slot(initscript::fraction, troopid);
  if (!kind || !slot) return;
  menu_actions::PlaySound(clickSound);
  // The dropped icon's own kind: with two fingers, the last drag begun is not this one.
  MenuScript::selectedunit = kind;
  *slot = kind;
  UpdateMePls();
  SaveGame::Save();
}

void BarracksTroopsInBattle::Deleteme() {
  tapped_this_frame_ = true;
  menu_actions::PlaySound(clickSound);
  if (MarkerShown()) {
    if (int* slot = troop_slots::Slot(initscript::fraction, troopid)) *slot = 0;
    UpdateMePls();
    ++clickcounter;
    ShowMarker(false);
    // Saved at once like a drop: the settings screen reloads the saved state, and would
    // bring the emptied kind back.
    SaveGame::Save();
    return;
  }
  if (ShownKind() != 0) ShowMarker(true);
  clickcounter = 1;
}

void BarracksTroopsInBattle::EveryFrame() {
  // Runs after the frame's taps: a press and release that did not reach Deleteme (a tap
  // elsewhere) leave the counter above 1 and hide the marker.
  const bool own_tap = tapped_this_frame_;
  tapped_this_frame_ = false;
  if (own_tap) return;
  if (fl::Input::PointerPressedThisFrame() && clickcounter < 1000) ++clickcounter;
  if (fl::Input::PointerReleasedThisFrame() && clickcounter > 1 && MarkerShown()) {
    ShowMarker(false);
    clickcounter = 0;
  }
}

void BarracksTroopsInBattle::BecameActive() {
  ShowMarker(false);
  UpdateMePls();
}

void BarracksTroopsInBattle::Disabled() {
  ShowMarker(false);
}

void BarracksTroopsInBattle::Register(fl::TypeTable& table) {
  auto type = table.Type<BarracksTroopsInBattle>("BarracksTroopsInBattle");
  type.Field("troopid", &BarracksTroopsInBattle::troopid)
      .Field("emptybutton", &BarracksTroopsInBattle::emptybutton)
      .Field("deleteobject", &BarracksTroopsInBattle::deleteobject)
      .Field("clickSound", &BarracksTroopsInBattle::clickSound)
      .Operation("UpdateMePls", &BarracksTroopsInBattle::UpdateMePls)
      .Operation("Deleteme", &BarracksTroopsInBattle::Deleteme);
  using T = BarracksTroopsInBattle;
  fl::AssetRef T::*us[] = {&T::ussold1, &T::ussold2, &T::ussold3, &T::ussold4,
                           &T::ussold5, &T::ussold6, &T::ussold7, &T::ussold8};
  fl::AssetRef T::*ger[] = {&T::gersold1, &T::gersold2, &T::gersold3, &T::gersold4,
                            &T::gersold5, &T::gersold6, &T::gersold7, &T::gersold8};
  for (int k = 0; k < 8; ++k) type.Field("ussold" + std::to_string(k + 1), us[k]);
  for (int k = 0; k < 8; ++k) type.Field("gersold" + std::to_string(k + 1), ger[k]);
}
