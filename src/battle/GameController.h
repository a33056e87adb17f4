#pragma once
// The scene controller of a play scene, reached through _I: the registry of living units
// (allies and enemies in the order they joined), the survival-mode flag, the menu's landing
// flags and the entry point for interstitial advertisements.

#include <vector>

#include "battle/body_fall.h"
#include "battle/unit_positions.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class allyAI;
class enemyAI;
class AdManager;
class SurvivalController;

class GameController : public fl::Behaviour {
 public:
  static inline fl::Ref<GameController> _I;
  // The scene's controller is there and plays survival.
  static bool InSurvivalMode() {
    const GameController* gc = _I.get();
    return gc && gc->_IsSurvivalMode;
  }

  std::vector<fl::Ref<allyAI>> _Allies;
  std::vector<fl::Ref<enemyAI>> _Enemies;
  fl::Ref<AdManager> _AdManager;
  fl::Ref<SurvivalController> _SurvivalController;
  bool _IsSurvivalMode = false;
  fl::Ref<fl::SceneObject> _AllySpawn;
  fl::TemplateRef _GoldBonusEffect;
  // The tanks and wrecks that a killed soldier's body falls clear of.
  BodyFall _BodyFall;

  void Created() override;

  void RegistAlly(allyAI* pAlly);
  void RegistEnemy(enemyAI* pEnemy);
  void UnRegistAlly(allyAI* pAlly);
  void UnRegistEnemy(enemyAI* pEnemy);
  // The registered unit closest to `from` where the units stood this frame (the first of
  // equals in joining order), or null; `distance_sq` is its squared distance.
  enemyAI* ClosestEnemy(fl::Vec3 from, float& distance_sq);
  allyAI* ClosestAlly(fl::Vec3 from, float& distance_sq);
  int GetWave();
  void LoadAd();
  void ShowInterstitialAdWithDelay();

  static void Register(fl::TypeTable& table);

 private:
  UnitPositions ally_positions_;
  UnitPositions enemy_positions_;
};
