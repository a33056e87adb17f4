#pragma once
// One troop slot of the barracks: takes the kind of a unit icon dropped on it (and saves),
// shows the picture of the kind it holds, and empties with a second tap while its delete
// marker shows. A tap anywhere else hides the marker.

#include "menus/side_pictures.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
}

class BarracksTroopsInBattle : public fl::Behaviour {
 public:
  int troopid = 0;  // slot 1 … 5 of the side being equipped
  fl::AssetRef emptybutton;
  fl::AssetRef ussold1, ussold2, ussold3, ussold4, ussold5, ussold6, ussold7, ussold8;
  fl::AssetRef gersold1, gersold2, gersold3, gersold4, gersold5, gersold6, gersold7, gersold8;
  fl::Ref<fl::UiImage> myimg;
  fl::Ref<fl::SceneObject> deleteobject;
  fl::TemplateRef clickSound;

  // Redraws the picture from the slot; a kind the side does not have shows as empty.
  void UpdateMePls();
  // Bound to a tap on the slot: the first tap on a filled slot shows the delete marker, the
  // next one empties the slot.
  void Deleteme();

  void BecameActive() override;
  void EveryFrame() override;
  void Disabled() override;
  void Drop(const fl::PointerEvent& event) override;

  static void Register(fl::TypeTable& table);

 private:
  // The slot's kind when the side has it, else 0.
  int ShownKind() const;
  bool MarkerShown() const;
  void ShowMarker(bool shown);

  int clickcounter = 0;
  // Deleteme ran this frame: the frame's press and release were this slot's own tap, even
  // when a quick tap puts both in one frame.
  bool tapped_this_frame_ = false;
};
