#pragma once
// The survival scene's button bar: each of the five buttons shows the kind equipped in its
// survival slot with its placement price, or hides for an empty slot. A press starts the
// placement of that kind (the button calls the wave controller).

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
class UiLabel;
}  // namespace fl

class SurvivalButtonManager : public fl::Behaviour {
 public:
  std::vector<fl::Ref<fl::UiImage>> _ButtonImages;
  std::vector<fl::Ref<fl::UiLabel>> _ButtonPriceTexts;
  std::vector<fl::AssetRef> _UnitSpritesUS;
  std::vector<fl::AssetRef> _UnitSpritesGER;

  void FirstFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  // Placement prices of the eight survival kinds; the placement templates charge the same.
  std::vector<int> _UnitCosts{10, 15, 35, 40, 150, 20, 100, 250};
};
