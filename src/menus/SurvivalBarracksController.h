#pragma once
// The survival barracks screen: the eight survival kinds with their levels, five equip
// slots filled by dragging a kind onto them, the upgrade bar of the kind last pressed, and
// the player's money. Raising a level costs the level plus 4.

#include <string>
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

class SurvivalBarracksController : public fl::Behaviour {
 public:
  static constexpr float kRefreshSeconds = 0.3f;

  std::vector<fl::AssetRef> _UnitSpritesUS, _UnitSpritesGER;  // by kind
  fl::AssetRef _EmptySprite;
  std::vector<fl::Ref<fl::UiImage>> _EquippedUnitsImages;
  std::vector<fl::Ref<fl::UiLabel>> _EquippedUnitsTexts;
  std::vector<fl::Ref<fl::UiImage>> _AvailableUnitsImages;
  std::vector<fl::Ref<fl::UiLabel>> _AvailableUnitsTexts;
  std::vector<fl::Ref<fl::UiLabel>> _AvailableUnitsLevelTexts;
  fl::Ref<fl::UiImage> _DraggingObject;
  int _DraggingObjectIndex = -1;
  int _SelectedUnitIndex = -1;
  fl::Ref<fl::SceneObject> _UpgradeBar;
  fl::Ref<fl::UiImage> _UpgradeUnitIconImage;
  fl::Ref<fl::UiLabel> _UpgradeItemNameText, _UpgradeCostText, _UpgradeHpText, _UpgradeDmgText,
      _UpgradeLevelText;
  fl::Ref<fl::UiLabel> _PlayerMoneyText;
  fl::Ref<fl::SceneObject> _UpgradeUnitVisual;
  float _UpdateTimer = 0.0f;
  std::vector<std::string> _AllUnitNames{"Private", "Sergeant", "Medic", "Commander",
                                         "House",   "Wires",    "Tower", "Tank"};
  std::vector<int> _AllUnitBaseHealth{100, 200, 60, 300, 250, 300, 650, 700};
  std::vector<int> _AllUnitBaseDamage{25, 10, 10, 20, 0, 0, 60, 200};
  std::vector<int> _AllLevelHealthBonuses{5, 5, 5, 5, 10, 10, 10, 10};
  // 0 … 7 the kind names, 8 the empty slot, 9 the level caption, 10 health, 11 damage.
  std::vector<fl::Ref<LocalizationText>> _LocalizedWords;

  // A press on kind 0 … 7 of the list: it is dragged and shown in the upgrade bar.
  void StartDraggingUnit(int pUnitIndex);
  void PressUpgradeUnit();
  void UpdateButtons();
  void SetupAvailableUnitButtons();
  void UpdateUpgradeBar();
  void UpdateMoneyText();
  void DeactivateDraggingObject();

  void BecameActive() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  const fl::AssetRef* Sprite(int kind) const;
  std::string Name(int kind) const;
  std::string Word(int index) const;
};
