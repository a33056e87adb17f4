#pragma once
// A headless survival field: the battle's test world with the survival types registered, a
// scene controller in survival mode carrying the wave controller, one enemy template per
// kind and side (a bare enemy unit, so the registry sees it), and marker templates for the
// sounds and effects the mode spawns.

#include <array>
#include <map>
#include <string>

#include "../battle/support_test_world.h"
#include "battle/GameController.h"
#include "battle/enemyAI.h"
#include "battle/vykreslipenize.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"
#include "survival/WaveText.h"
#include "survival/register_survival.h"

namespace survival_testing {

using support_testing::kFrame;

inline const std::array<const char*, 7> kKindNames{
    "Private", "Sergeant", "Commander", "Machinegunner", "Medic", "Tank", "Airplane"};

class SurvivalField : public support_testing::SupportTest {
 protected:
  static void SetUpTestSuite() {
    SupportTest::SetUpTestSuite();
    RegisterSurvivalTypes(fl::TypeTable::Get());
  }

  SurvivalField() {
    std::map<std::string, std::string> files;
    for (const char* side : {"us", "de"}) {
      for (const char* kind : kKindNames) {
        files["templates/" + EnemyName(side, kind) + ".json"] =
            R"({"object": {"tag": "enemy", "components": [{"type": "enemyAI"}]}})";
      }
    }
    for (const char* marker : {"TapSound", "PlaceSound", "PlaceFailedSound", "WiresSound",
                               "BuildingDown", "BuildingHealed", "Coin", "HitPart"}) {
      files[std::string("templates/") + marker + ".json"] = R"({"object": {}})";
    }
    UseTempData(files);
    initscript::fraction = 0;
    initscript::bloodOn = 0;
    initscript::_EquippedSurvivalUnits = {0, 1, 4, 5, -1};
    initscript::_SurvivalUnitsLevels = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    vykreslipenize::penize = 500;
    world_.random().Seed(3);

    fl::SceneObject* o = world_.CreateObject("GamemanagerMISSION");
    waves_ = o->Add<SurvivalController>();
    for (const char* kind : kKindNames) {
      waves_->_EnemiesUS.push_back({EnemyName("us", kind)});
      waves_->_EnemiesGER.push_back({EnemyName("de", kind)});
    }
    waves_->_EnemyTapSound = {"TapSound"};
    waves_->_UnitPlaceSound = {"PlaceSound"};
    waves_->_UnitPlaceFailedSound = {"PlaceFailedSound"};
    waves_->_EnemyHitWiresSound = {"WiresSound"};
    waves_->_BuildingDestroyedEffect = {"BuildingDown"};
    waves_->_BuildingHealEffect = {"BuildingHealed"};
    spawn_ = world_.CreateObject("EnemySpawn");
    spawn_->set_position({1.0f, 0.0f, -20.0f});
    waves_->_SpawnPoint = spawn_;
    banner_ = world_.CreateObject("WaveBanner")->Add<WaveText>();
    waves_->_WaveTextAnimation = banner_;
    controller_ = o->Add<GameController>();
    controller_->_IsSurvivalMode = true;
  }

  static std::string EnemyName(const std::string& side, const std::string& kind) {
    return side + "_" + kind;
  }

  // Enemies of `kind` sent for a player of the US side (German units).
  int Sent(const char* kind) const { return CountNamed(EnemyName("de", kind)); }

  // Kills every registered enemy; returns how many died.
  int KillAllEnemies() {
    const auto enemies = controller_->_Enemies;
    int killed = 0;
    for (const auto& e : enemies) {
      if (!e) continue;
      e->TakeDamage(100000);
      ++killed;
    }
    return killed;
  }

  // Whole spawn ticks of a second run in frames of a quarter second, which add up exactly.
  void Ticks(float seconds) { Run(seconds, kQuarter); }
  static constexpr float kQuarter = 0.25f;

  SurvivalController* waves_ = nullptr;
  WaveText* banner_ = nullptr;
  GameController* controller_ = nullptr;
  fl::SceneObject* spawn_ = nullptr;
};

}  // namespace survival_testing
