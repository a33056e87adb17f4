#pragma once
// One unit icon of the unit information screen: shows its kind for the side, and while a
// finger holds it the information panel shows that kind.

#include "menus/side_pictures.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
}

class UnitsInfoSkript : public fl::Behaviour {
 public:
  fl::Ref<fl::UiImage> unitimg;
  fl::AssetRef USimg1, USimg2, USimg3, USimg4, USimg5, USimg6, USimg7, USimg8;
  fl::AssetRef GERimg1, GERimg2, GERimg3, GERimg4, GERimg5, GERimg6, GERimg7, GERimg8;
  int unitindex = 0;  // the icon's kind 1 … 8
  fl::Ref<fl::SceneObject> InfoMenuGO;

  void BecameActive() override;
  void PointerDown(const fl::PointerEvent& event) override;
  void PointerUp(const fl::PointerEvent& event) override;

  static void Register(fl::TypeTable& table);

 private:
  void Show(int kind);
};
