/*
 * Runs the barracks around two indexes, both -1 for none: _DraggingObjectIndex, the kind carried
 * until the pointer is released, and _SelectedUnitIndex, the kind in the upgrade bar, which
 * outlasts the drag. StartDraggingUnit sets both, and EveryFrame ends the drag and refreshes the
 * money and the bar. PressUpgradeUnit pays from initscript::plmoney, raises the level, redraws and
 * saves. Labels are written from the shared state each time, so any change to it needs a redraw to
 * show.
 */
#include "menus/SurvivalBarracksController.h"

#include <limits>

#include "menus/survival_levels.h"
#include "platform/components/audio_source.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace {
// Positions in _LocalizedWords that follow the kind names at 0 to 7.
constexpr int kEmptyWord = 8;
constexpr int kLevelCaption = 9;
constexpr int kHealthCaption = 10;
constexpr int kDamageCaption = 11;

// Gives null both for an index outside the list and for an empty reference, so callers need one
// test and a layout with fewer widgets than kinds or slots still works.
template <typename T>
T* At(const std::vector<fl::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index].get();
}

// A missing table entry counts as 0, so a kind without a base damage shows 0.
int ValueAt(const std::vector<int>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}
}  // namespace

// Fraction 0 uses the US list and any other value the GER list. The result points into the member
// vector, so it must not be kept across a change to that list.
const fl::AssetRef* SurvivalBarracksController::Sprite(int kind) const {
  const auto& sprites = initscript::fraction == 0 ? _UnitSpritesUS : _UnitSpritesGER;
  if (kind < 0 || kind >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[kind];
}

std::string SurvivalBarracksController::Name(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(_AllUnitNames.size())) return "";
  return _AllUnitNames[kind];
}

std::string SurvivalBarracksController::Word(int index) const {
  const LocalizationText* word = At(_LocalizedWords, index);
  return word ? word->GetLocalizedWord() : "";
}

void SurvivalBarracksController::BecameActive() {
  for (int k = 0; k < survival_levels::kKinds; ++k) {
    // A translated word replaces the built-in name; a kind without one keeps the name it has. This
    // has to precede UpdateButtons, which draws these names.
    if (At(_LocalizedWords, k) && k < static_cast<int>(_AllUnitNames.size())) {
      _AllUnitNames[k] = Word(k);
    }
  }
  UpdateButtons();
  DeactivateDraggingObject();
  // Clearing the selection along with hiding the bar stops EveryFrame from refreshing a bar that
  // is not shown.
  _SelectedUnitIndex = -1;
  if (_UpgradeBar) _UpgradeBar->SetActive(false);
  UpdateMoneyText();
}

void SurvivalBarracksController::UpdateButtons() {
  for (int slot = 0; slot < survival_levels::kSlots; ++slot) {
    const int kind = survival_levels::EquippedKind(slot);
    fl::UiImage* image = At(_EquippedUnitsImages, slot);
    fl::UiLabel* text = At(_EquippedUnitsTexts, slot);
    const fl::AssetRef* sprite = Sprite(kind);
    // A slot without a sprite must be given _EmptySprite, or it would go on showing the kind it
    // held before.
    if (image) image->picture = sprite ? *sprite : _EmptySprite;
    if (text) text->text = kind == survival_levels::kEmptySlot ? Word(kEmptyWord) : Name(kind);
  }
  // The list is redrawn with the slots, which is how a new level reaches its label after an
  // upgrade.
  SetupAvailableUnitButtons();
}

void SurvivalBarracksController::SetupAvailableUnitButtons() {
  for (int kind = 0; kind < survival_levels::kKinds; ++kind) {
    if (fl::UiImage* image = At(_AvailableUnitsImages, kind)) {
      // Unlike a slot, a list entry without a sprite keeps its current picture.
      if (const fl::AssetRef* sprite = Sprite(kind)) image->picture = *sprite;
    }
    if (fl::UiLabel* text = At(_AvailableUnitsTexts, kind)) text->text = Name(kind);
    if (fl::UiLabel* level = At(_AvailableUnitsLevelTexts, kind)) {
      level->text = std::to_string(survival_levels::Level(kind));
    }
  }
}

// A press selects the kind even if it is never dropped on a slot. An index out of range leaves the
// current drag and selection untouched.
void SurvivalBarracksController::StartDraggingUnit(int pUnitIndex) {
  if (pUnitIndex < 0 || pUnitIndex >= survival_levels::kKinds) return;
  if (_DraggingObject) {
    if (const fl::AssetRef* sprite = Sprite(pUnitIndex)) _DraggingObject->picture = *sprite;
    _DraggingObject->object().SetActive(true);
  }
  _DraggingObjectIndex = pUnitIndex;
  _SelectedUnitIndex = pUnitIndex;
  if (_UpgradeBar) _UpgradeBar->SetActive(true);
  UpdateUpgradeBar();
}

void SurvivalBarracksController::UpdateUpgradeBar() {
  const int kind = _SelectedUnitIndex;
  if (kind < 0 || kind >= survival_levels::kKinds) return;
  const int level = survival_levels::Level(kind);
  if (_UpgradeUnitIconImage) {
    if (const fl::AssetRef* sprite = Sprite(kind)) _UpgradeUnitIconImage->picture = *sprite;
  }
  if (_UpgradeItemNameText) _UpgradeItemNameText->text = Name(kind);
  if (_UpgradeLevelText) {
    // The space is added here for the level only; the health and damage captions are joined
    // straight to their numbers, so any gap there must be part of the words.
    _UpgradeLevelText->text = Word(kLevelCaption) + " " + std::to_string(level);
  }
  if (_UpgradeHpText) {
    const int health = survival_levels::Health(ValueAt(_AllUnitBaseHealth, kind),
                                               ValueAt(_AllLevelHealthBonuses, kind), level);
    _UpgradeHpText->text = Word(kHealthCaption) + std::to_string(health);
  }
  if (_UpgradeDmgText) {
    // Damage is the base value at every level, while the health above is computed with the level
    // and the kind's bonus.
    _UpgradeDmgText->text =
        Word(kDamageCaption) + std::to_string(ValueAt(_AllUnitBaseDamage, kind));
  }
  if (_UpgradeCostText) {
    _UpgradeCostText->text = std::to_string(survival_levels::UpgradeCost(level));
  }
}

void SurvivalBarracksController::PressUpgradeUnit() {
  const int kind = _SelectedUnitIndex;
  // The selection may be -1, and the kind indexes _SurvivalUnitsLevels below, so the range is
  // checked first.
  if (kind >= 0 && kind < survival_levels::kKinds) {
    const int level = survival_levels::Level(kind);
    // The price comes from the level before the raise: at level 3 it is 3 + 4 = 7, so exactly 7
    // money is enough for level 4, and the next raise costs 8.
    const int cost = survival_levels::UpgradeCost(level);
    // A level at the integer limit has nowhere to go.
    if (initscript::plmoney >= cost && level < std::numeric_limits<int>::max()) {
      initscript::plmoney -= cost;
      initscript::_SurvivalUnitsLevels[kind] = level + 1;
      if (auto* sound = object().Get<fl::AudioSource>()) {
        // Stopping first makes the sound start over when upgrades follow quickly.
        sound->Stop();
        sound->Play();
      }
      if (_UpgradeUnitVisual) {
        // Switching off and on again gives the visual a fresh activation at each upgrade, even if
        // it is still showing from the last one.
        _UpgradeUnitVisual->SetActive(false);
        _UpgradeUnitVisual->SetActive(true);
      }
      UpdateButtons();
      UpdateUpgradeBar();
      // Money and level have both changed by now, so one save holds the payment together with what
      // it bought.
      SaveGame::Save();
    }
  }
  UpdateMoneyText();
}

void SurvivalBarracksController::UpdateMoneyText() {
  if (_PlayerMoneyText) _PlayerMoneyText->text = std::to_string(initscript::plmoney);
}

// Leaves _SelectedUnitIndex alone, so the upgrade bar stays usable after the drag ends.
void SurvivalBarracksController::DeactivateDraggingObject() {
  _DraggingObjectIndex = -1;
  if (_DraggingObject) _DraggingObject->object().SetActive(false);
}

void SurvivalBarracksController::EveryFrame() {
  _UpdateTimer += fl::Time::Delta();
  // The timer restarts from zero and drops the excess, so the gap is 0.3 seconds or slightly more:
  // with frames of 0.125 seconds the refresh comes at 0.375. It picks up money changed outside
  // this screen's own methods.
  if (_UpdateTimer >= kRefreshSeconds) {
    _UpdateTimer = 0.0f;
    UpdateMoneyText();
    if (_SelectedUnitIndex != -1) UpdateUpgradeBar();
  }
  // Runs after the slots' drop handling of this frame, so a drop on a slot has been taken.
  if (fl::Input::PointerReleasedThisFrame() && _DraggingObjectIndex != -1) {
    DeactivateDraggingObject();
  }
}

// The two indexes and the refresh timer are not registered: they are running state and start from
// their defaults.
void SurvivalBarracksController::Register(fl::TypeTable& table) {
  using T = SurvivalBarracksController;
  table.Type<T>("SurvivalBarracksController")
      .Field("_UnitSpritesUS", &T::_UnitSpritesUS)
      .Field("_UnitSpritesGER", &T::_UnitSpritesGER)
      .Field("_EmptySprite", &T::_EmptySprite)
      .Field("_EquippedUnitsImages", &T::_EquippedUnitsImages)
      .Field("_EquippedUnitsTexts", &T::_EquippedUnitsTexts)
      .Field("_AvailableUnitsImages", &T::_AvailableUnitsImages)
      .Field("_AvailableUnitsTexts", &T::_AvailableUnitsTexts)
      .Field("_AvailableUnitsLevelTexts", &T::_AvailableUnitsLevelTexts)
      .Field("_DraggingObject", &T::_DraggingObject)
      .Field("_UpgradeBar", &T::_UpgradeBar)
      .Field("_UpgradeUnitIconImage", &T::_UpgradeUnitIconImage)
      .Field("_UpgradeItemNameText", &T::_UpgradeItemNameText)
      .Field("_UpgradeCostText", &T::_UpgradeCostText)
      .Field("_UpgradeHpText", &T::_UpgradeHpText)
      .Field("_UpgradeDmgText", &T::_UpgradeDmgText)
      .Field("_UpgradeLevelText", &T::_UpgradeLevelText)
      .Field("_PlayerMoneyText", &T::_PlayerMoneyText)
      .Field("_UpgradeUnitVisual", &T::_UpgradeUnitVisual)
      .Field("_AllUnitNames", &T::_AllUnitNames)
      .Field("_AllUnitBaseHealth", &T::_AllUnitBaseHealth)
      .Field("_AllUnitBaseDamage", &T::_AllUnitBaseDamage)
      .Field("_AllLevelHealthBonuses", &T::_AllLevelHealthBonuses)
      .Field("_LocalizedWords", &T::_LocalizedWords)
      .Operation("PressUpgradeUnit", &T::PressUpgradeUnit)
      .Operation("UpdateButtons", &T::UpdateButtons)
      .Operation("SetupAvailableUnitButtons", &T::SetupAvailableUnitButtons)
      .Operation("UpdateUpgradeBar", &T::UpdateUpgradeBar)
      .Operation("UpdateMoneyText", &T::UpdateMoneyText)
      .Operation("DeactivateDraggingObject", &T::DeactivateDraggingObject);
}
