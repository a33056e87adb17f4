#pragma once
// The picture of one unit icon in the barracks: its kind for the side being equipped.

#include "menus/side_pictures.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
}

class Barracksuniticons : public fl::Behaviour {
 public:
  int mojeid = 0;  // the kind 1 … 8 the icon shows
  fl::AssetRef ussold1, ussold2, ussold3, ussold4, ussold5, ussold6, ussold7, ussold8;
  fl::AssetRef gersold1, gersold2, gersold3, gersold4, gersold5, gersold6, gersold7, gersold8;
  fl::Ref<fl::UiImage> myimg;

  void BecameActive() override;

  static void Register(fl::TypeTable& table);
};
