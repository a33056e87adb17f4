/*
 * Keeps the lists of registered units, answers nearest-unit queries from them, and passes
 * interstitial requests on to the ad manager. Every change to a list marks its position cache
 * stale, and each query refreshes that cache for the current frame before searching. The cache
 * answers with an index into the list, so the two must stay in step.
 */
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
void RemoveFirst(std::vector<fl::Ref<T>>& list, UnitPositions& positions, T* unit) {
  const auto it = std::find(list.begin(), list.end(), fl::Ref<T>(unit));
  // Unregistering a unit that is not listed does nothing and leaves the cache as it was.
  if (it == list.end()) return;
  // Erasing keeps the others in joining order, which decides between equally close units; swapping
  // in the last element would break that.
  list.erase(it);
  positions.Stale();
}

template <typename T>
T* Closest(const std::vector<fl::Ref<T>>& list, UnitPositions& positions, long frame, fl::Vec3 from,
           float& distance_sq) {
  positions.Refresh(list, frame);
  const int index = positions.Closest(from, distance_sq);
  // A negative index means that no unit was found.
  return index < 0 ? nullptr : list[static_cast<std::size_t>(index)].get();
}

// The handle is taken by value, so the coroutine owns a copy that lasts through the wait. It is
// tested only afterwards, because the manager may have gone in those three seconds.
fl::Routine ShowAdLater(fl::Ref<AdManager> ads) {
  co_await fl::WaitSeconds{kInterstitialDelay};
  if (ads) ads->DisplayInterstitialAd();
}

}  // namespace

void GameController::Created() {
  _I = this;
  _SurvivalController = object().Get<SurvivalController>();
  _AdManager = world().FindBehaviour<AdManager>();
  // A survival scene leaves both menu flags as they were.
  if (!_IsSurvivalMode) {
    initscript::MenuFromSurvival = false;
    initscript::menufrommission = true;
  }
  // Has to follow the _AdManager lookup, since LoadAd does nothing while that handle is empty.
  LoadAd();
}

void GameController::RegistAlly(allyAI* pAlly) {
  // Duplicates are not filtered: a unit registered twice needs two UnRegistAlly calls to leave the
  // list.
  _Allies.emplace_back(pAlly);
  ally_positions_.Stale();
}
void GameController::RegistEnemy(enemyAI* pEnemy) {
  _Enemies.emplace_back(pEnemy);
  enemy_positions_.Stale();
}
void GameController::UnRegistAlly(allyAI* pAlly) {
  RemoveFirst(_Allies, ally_positions_, pAlly);
}
void GameController::UnRegistEnemy(enemyAI* pEnemy) {
  RemoveFirst(_Enemies, enemy_positions_, pEnemy);
}

enemyAI* GameController::ClosestEnemy(fl::Vec3 from, float& distance_sq) {
  return Closest(_Enemies, enemy_positions_, world().clock().frame, from, distance_sq);
}
allyAI* GameController::ClosestAlly(fl::Vec3 from, float& distance_sq) {
  return Closest(_Allies, ally_positions_, world().clock().frame, from, distance_sq);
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
