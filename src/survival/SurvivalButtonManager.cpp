/*
 * Keeps the survival bar in step with the equipped kinds and the money. FirstFrame does the
 * one-time work: it saves the label colours, fills or hides each slot's button, then centres those
 * still shown. EveryFrame afterwards recolours buttons and prices from the current money. Images
 * and labels are indexed by slot, costs and sprites by the kind that KindIn finds in that slot.
 */
#include "survival/SurvivalButtonManager.h"

#include <string>

#include "battle/vykreslipenize.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "state/initscript.h"

namespace {

// The kind in a slot, if the slot holds one the bar knows.
int KindIn(std::size_t slot, std::size_t kinds) {
  if (slot >= initscript::_EquippedSurvivalUnits.size()) return -1;
  const int kind = initscript::_EquippedSurvivalUnits[slot];
  // Gives -1 for a slot past the end and for a kind outside the price list, so callers need a
  // single sign test before indexing.
  return kind >= 0 && static_cast<std::size_t>(kind) < kinds ? kind : -1;
}

}  // namespace

void SurvivalButtonManager::FirstFrame() {
  const std::vector<fl::AssetRef>& sprites =
      initscript::fraction == 0 ? _UnitSpritesUS : _UnitSpritesGER;
  for (const fl::Ref<fl::UiLabel>& price : _ButtonPriceTexts) {
    // A missing label still adds an entry, white, so that _PriceColors keeps the same slot numbers
    // as _ButtonPriceTexts.
    _PriceColors.push_back(price ? price->color : fl::Vec4(1.0f));
  }
  for (std::size_t slot = 0; slot < initscript::_EquippedSurvivalUnits.size(); ++slot) {
    if (slot >= _ButtonImages.size() || !_ButtonImages[slot]) continue;
    fl::UiImage& button = *_ButtonImages[slot];
    // An empty slot, or a kind the saved state should never hold, has no button.
    const int kind = KindIn(slot, _UnitCosts.size());
    // For kind -1 this cast gives a huge index; k is read only after the check below has skipped
    // that slot.
    const auto k = static_cast<std::size_t>(kind);
    if (kind < 0) {
      button.object().SetActive(false);
      continue;
    }
    if (!button.object().active_self()) continue;
    if (k < sprites.size()) button.picture = sprites[k];
    if (slot < _ButtonPriceTexts.size() && _ButtonPriceTexts[slot]) {
      _ButtonPriceTexts[slot]->text = std::to_string(_UnitCosts[k]);
    }
  }
  // Runs last because it counts only the buttons still active.
  Centre();
}

void SurvivalButtonManager::Centre() {
  std::vector<fl::UiRect*> shown;
  for (const fl::Ref<fl::UiImage>& button : _ButtonImages) {
    if (!button || !button->object().active_self()) continue;
    if (fl::UiRect* rect = button->object().Get<fl::UiRect>()) shown.push_back(rect);
  }
  // With spacing 186 and four buttons the first sits at -279 and the rest at -93, 93 and 279. The
  // empty case is split off because size() - 1 would wrap on an unsigned zero.
  const float first = -0.5f * _Spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
  for (std::size_t n = 0; n < shown.size(); ++n) {
    shown[n]->anchoredPosition.x = first + _Spacing * static_cast<float>(n);
  }
}

void SurvivalButtonManager::EveryFrame() {
  for (std::size_t slot = 0; slot < _ButtonImages.size(); ++slot) {
    const int kind = KindIn(slot, _UnitCosts.size());
    if (kind < 0 || !_ButtonImages[slot]) continue;
    const bool affordable = vykreslipenize::penize >= _UnitCosts[static_cast<std::size_t>(kind)];
    const float brightness = affordable ? 1.0f : _UnaffordableBrightness;
    fl::Vec4& tint = _ButtonImages[slot]->color;
    tint = fl::Vec4(brightness, brightness, brightness, tint.a);
    if (slot < _ButtonPriceTexts.size() && _ButtonPriceTexts[slot] && slot < _PriceColors.size()) {
      _ButtonPriceTexts[slot]->color = affordable ? _PriceColors[slot] : _UnaffordablePriceColor;
    }
  }
}

void SurvivalButtonManager::Register(fl::TypeTable& table) {
  table.Type<SurvivalButtonManager>("SurvivalButtonManager")
      .Field("_ButtonImages", &SurvivalButtonManager::_ButtonImages)
      .Field("_ButtonPriceTexts", &SurvivalButtonManager::_ButtonPriceTexts)
      .Field("_UnitSpritesUS", &SurvivalButtonManager::_UnitSpritesUS)
      .Field("_UnitSpritesGER", &SurvivalButtonManager::_UnitSpritesGER)
      .Field("_Spacing", &SurvivalButtonManager::_Spacing)
      .Field("_UnaffordablePriceColor", &SurvivalButtonManager::_UnaffordablePriceColor)
      .Field("_UnaffordableBrightness", &SurvivalButtonManager::_UnaffordableBrightness);
}
