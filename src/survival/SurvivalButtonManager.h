#pragma once
// The survival scene's button bar: each of the five buttons shows the kind equipped in its
// survival slot with its placement price, or hides for an empty slot; the buttons shown sit
// centred along the bar. A kind the money cannot pay for is dimmed and its price turns red.
// A press starts the placement of that kind (the button calls the wave controller).

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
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
  float _Spacing = 186.0f;  // [Units: reference pixels] from one button's centre to the next
  fl::Vec4 _UnaffordablePriceColor{1.0f, 0.34f, 0.28f, 1.0f};
  float _UnaffordableBrightness = 0.42f;  // [Limit: 0 … 1] multiplies a button it cannot buy

  void FirstFrame() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void Centre();

  // Placement prices of the eight survival kinds; the placement templates charge the same.
  std::vector<int> _UnitCosts{10, 15, 35, 40, 150, 20, 100, 250};
  // The price colour of a kind the money pays for, as the bar's labels come.
  std::vector<fl::Vec4> _PriceColors;
};
