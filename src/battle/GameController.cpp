#include "battle/GameController.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"

namespace {

constexpr float kInterstitialDelay = 3.0f;

template <typename T>
void RemoveFirst(std::vector<fl::Ref<T>>& list, T* unit) {
  const auto it = std::find(list.begin(), list.end(), fl::Ref<T>(unit));
  if (it != list.end()) list.erase(it);
}

fl::Routine ShowAdLater(fl::Ref<AdManager> ads) {
  co_await fl::WaitSeconds{kInterstitialDelay};
  if (ads) ads->DisplayInterstitialAd();
}

}  // namespace

void GameController::Created() {
  _I = this;
  _SurvivalController = object().Get<SurvivalController>();
  _AdManager = world().FindBehaviour<AdManager>();
  if (!_IsSurvivalMode) {
    initscript::MenuFromSurvival = false;
    initscript::menufrommission = true;
  }
  LoadAd();
}

void GameController::RegistAlly(allyAI* pAlly) {
  _Allies.emplace_back(pAlly);
}
void GameController::RegistEnemy(enemyAI* pEnemy) {
  _Enemies.emplace_back(pEnemy);
}
void GameController::UnRegistAlly(allyAI* pAlly) {
  RemoveFirst(_Allies, pAlly);
}
void GameController::UnRegistEnemy(enemyAI* pEnemy) {
  RemoveFirst(_Enemies, pEnemy);
}

// A campaign has no wave controller: its enemies never ask, and wave 0 adds nothing.
int GameController::GetWave() {
  return _SurvivalController ? _SurvivalController->GetWave() : 0;
}

void GameController::LoadAd() {
  if (_AdManager) _AdManager->LoadInterstitialAd();
}

void GameController::ShowInterstitialAdWithDelay() {
  StartRoutine(ShowAdLater(_AdManager));
}

void GameController::Register(fl::TypeTable& table) {
  table.Type<GameController>("GameController")
      .Field("_IsSurvivalMode", &GameController::_IsSurvivalMode)
      .Field("_AllySpawn", &GameController::_AllySpawn)
      .Field("_GoldBonusEffect", &GameController::_GoldBonusEffect)
      .Operation("LoadAd", &GameController::LoadAd)
      .Operation("ShowInterstitialAdWithDelay", &GameController::ShowInterstitialAdWithDelay);
}
