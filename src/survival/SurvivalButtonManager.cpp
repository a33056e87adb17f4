#include "survival/SurvivalButtonManager.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void SurvivalButtonManager::FirstFrame() {
  const std::vector<fl::AssetRef>& sprites =
      initscript::fraction == 0 ? _UnitSpritesUS : _UnitSpritesGER;
  for (std::size_t slot = 0; slot < initscript::_EquippedSurvivalUnits.size(); ++slot) {
    if (slot >= _ButtonImages.size() || !_ButtonImages[slot]) continue;
    fl::UiImage& button = *_ButtonImages[slot];
    const int kind = initscript::_EquippedSurvivalUnits[slot];
    // An empty slot, or a kind the saved state should never hold, has no button.
    const auto k = static_cast<std::size_t>(kind);
    if (kind < 0 || k >= _UnitCosts.size()) {
      button.object().SetActive(false);
      continue;
    }
    if (!button.object().active_self()) continue;
    if (k < sprites.size()) button.picture = sprites[k];
    if (slot < _ButtonPriceTexts.size() && _ButtonPriceTexts[slot]) {
      _ButtonPriceTexts[slot]->text = std::to_string(_UnitCosts[k]);
    }
  }
}

void SurvivalButtonManager::Register(fl::TypeTable& table) {
  table.Type<SurvivalButtonManager>("SurvivalButtonManager")
      .Field("_ButtonImages", &SurvivalButtonManager::_ButtonImages)
      .Field("_ButtonPriceTexts", &SurvivalButtonManager::_ButtonPriceTexts)
      .Field("_UnitSpritesUS", &SurvivalButtonManager::_UnitSpritesUS)
      .Field("_UnitSpritesGER", &SurvivalButtonManager::_UnitSpritesGER);
}
