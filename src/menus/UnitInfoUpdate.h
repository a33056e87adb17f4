#pragma once
// The panel of the unit information screen: while a unit icon is held it shows that kind's
// picture, name, four figures with their captions and a description; otherwise it is hidden
// and empty.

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

class UnitInfoUpdate : public fl::Behaviour {
 public:
  fl::Ref<fl::UiLabel> unitnametext;
  fl::Ref<fl::UiLabel> unitinfotext1, unitinfotext2, unitinfotext3, unitinfotext4;
  fl::Ref<fl::UiLabel> unitinfotext5;  // the description
  fl::Ref<fl::SceneObject> imageGO;
  fl::Ref<fl::UiImage> unitimg;
  fl::AssetRef USimg1, USimg2, USimg3, USimg4, USimg5, USimg6, USimg7, USimg8;
  fl::AssetRef GERimg1, GERimg2, GERimg3, GERimg4, GERimg5, GERimg6, GERimg7, GERimg8;
  fl::Ref<fl::SceneObject> infoParent;
  // 0 … 7 the names of kinds 1 … 8, 8 … 11 the captions of the four figures, 12 … 19 the
  // descriptions of kinds 1 … 8.
  std::vector<fl::Ref<LocalizationText>> _LocalizedWords;

  void Created() override;
  // Redraws the panel for the held kind (initscript::infomenuunit) and the side.
  void Aktualizuj();

  static void Register(fl::TypeTable& table);

 private:
  std::string Word(int index) const;
};
