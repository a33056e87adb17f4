/*
 * Runs the survival wave cycle on a one-second tick. StartWave copies a table row into the pending
 * counters, SpawnEnemies drains them by one per kind per tick, and once the counters and the enemy
 * list are empty, clear ticks add up until the banner is triggered. The banner comes back through
 * IncreaseWave, which raises the wave number and calls StartWave again. _WaveStarted guards that
 * loop: it must be false before StartWave will refill the counters. Placement, camera drag and
 * sounds are separate entry points that leave the wave state alone.
 */
#include "survival/SurvivalController.h"

#include <climits>

#include "battle/GameController.h"
#include "battle/vykreslipenize.h"
#include "battle_ui/CamDragScript.h"
#include "localization/LocalizationText.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"
#include "survival/WaveText.h"

namespace {

constexpr float kSpawnTick = 1.0f;
constexpr float kSpawnSpread = 4.0f;
constexpr float kLoadAdAfter = 10.0f;
constexpr int kWaveBonus = 50;
constexpr int kWaveScore = 100;
constexpr float kGhostYaw = -90.0f;
constexpr int kSlots = 5;

}  // namespace

void SurvivalController::FirstFrame() {
  // Fills the counters before the first tick, which would otherwise find nothing pending and could
  // begin counting clear ticks.
  StartWave();
  _CamDragScript = world().FindBehaviour<CamDragScript>();
  initscript::menufrommission = false;
  initscript::MenuFromSurvival = true;
  ShowWaveNumber();
}

void SurvivalController::EveryFrame() {
  const float dt = fl::Time::Delta();
  _Timer += dt;
  // Zero means no ad load is due. IncreaseWave starts the clock at 0.01, so the load comes once,
  // about ten seconds after a wave change.
  if (_LoadAdTimer > 0.0f) _LoadAdTimer += dt;
  if (_LoadAdTimer >= kLoadAdAfter) {
    if (GameController* gc = GameController::_I.get()) gc->LoadAd();
    _LoadAdTimer = 0.0f;
  }
  if (_Timer < kSpawnTick) return;
  _Timer = 0.0f;  // a long frame gives one tick; the excess is dropped

  SpawnEnemies();
  GameController* gc = GameController::_I.get();
  // An enemy on the field or a unit still to come stops the count but does not reset it, so the
  // clear ticks of a wave need not follow one another.
  if ((gc && !gc->_Enemies.empty()) || AnyPending()) return;
  _TimeoutTimer += 1;
  if (_TimeoutTimer >= _NextWaveTimeout) {
    // Both fields are reset before the trigger because a banner without an animator calls
    // IncreaseWave within this very call, and StartWave would return at once if the wave still
    // counted as started.
    _WaveStarted = false;
    _TimeoutTimer = 0;
    if (_WaveTextAnimation) _WaveTextAnimation->TriggerNextWaveAnimation();
  }
}

Wave SurvivalController::RowOf(int pWave) const {
  // The zeros are written out because a default Wave holds one private.
  if (_Waves.empty()) return Wave{0, 0, 0, 0, 0, 0, 0};
  const int last = static_cast<int>(_Waves.size());
  if (pWave < 1) return _Waves.front();
  if (pWave <= last) return _Waves[static_cast<std::size_t>(pWave - 1)];
  // With 20 rows, wave 20 uses the last row as it stands and wave 23 uses it scaled by 3 steps.
  return _Waves.back().ScaledPast(pWave - last);
}

void SurvivalController::StartWave() {
  if (_WaveStarted) return;
  const auto counts = RowOf(_ActualWave).Counts();
  const auto pending = PendingCounters();
  // A negative count in the table sends nothing of that kind.
  for (std::size_t k = 0; k < pending.size(); ++k) *pending[k] = counts[k] > 0 ? counts[k] : 0;
  _WaveStarted = true;
}

void SurvivalController::IncreaseWave() {
  // The number goes up first, since both the label and the row that StartWave picks are read from
  // it.
  _ActualWave = fl::SaturatingAdd(_ActualWave, 1);
  ShowWaveNumber();
  vykreslipenize::penize = fl::SaturatingAdd(vykreslipenize::penize, kWaveBonus);
  vykreslipenize::_UpdateMoney = true;
  AddScore(kWaveScore);
  StartWave();
  _LoadAdTimer = 0.01f;
}

void SurvivalController::SpawnEnemies() {
  const std::vector<fl::TemplateRef>* kinds = nullptr;
  if (initscript::fraction == 0) kinds = &_EnemiesGER;
  // Fraction 0 meets the GER list and fraction 1 the US list. With another value the counters stay
  // as they are, so AnyPending holds a wave with units open.
  if (initscript::fraction == 1) kinds = &_EnemiesUS;
  if (!kinds) return;
  const fl::Vec3 at = _SpawnPoint ? _SpawnPoint->position() : fl::Vec3{0.0f};
  const fl::Quat facing = _SpawnPoint ? _SpawnPoint->rotation() : fl::Quat{1, 0, 0, 0};
  const auto pending = PendingCounters();
  for (std::size_t k = 0; k < pending.size(); ++k) {
    if (*pending[k] < 1) continue;
    *pending[k] -= 1;
    // The counter has already dropped, so a kind without a template still drains and cannot keep
    // the wave from ending.
    if (k >= kinds->size()) continue;
    const float dx = world().random().Range(-kSpawnSpread, kSpawnSpread);
    fl::Spawn((*kinds)[k], at + fl::Vec3{dx, 0.0f, 0.0f}, facing);
  }
}

void SurvivalController::StartPlacingObject(int pObjectIndex) {
  if (pObjectIndex < 0 || pObjectIndex >= kSlots) return;
  const int kind = initscript::_EquippedSurvivalUnits[static_cast<std::size_t>(pObjectIndex)];
  if (kind < 0 || kind >= static_cast<int>(_PlacingObjects.size())) return;
  const auto k = static_cast<std::size_t>(kind);
  const bool german =
      initscript::fraction == 1 && k < _PlacingObjectsGER.size() && !_PlacingObjectsGER[k].empty();
  fl::Spawn(german ? _PlacingObjectsGER[k] : _PlacingObjects[k], fl::Vec3{0.0f},
            fl::FromEuler({0.0f, kGhostYaw, 0.0f}));
  SetCamControlsActive(false);
}

void SurvivalController::SetCamControlsActive(bool pActive) {
  _CamActive = pActive;
  if (_CamDragScript) _CamDragScript->_CamControlsActive = pActive;
}

void SurvivalController::PlayUnitPlaceSound() {
  fl::Spawn(_UnitPlaceSound, fl::Vec3{0.0f}, fl::Quat{1, 0, 0, 0});
}
void SurvivalController::PlayUnitPlaceFailedSound() {
  fl::Spawn(_UnitPlaceFailedSound, fl::Vec3{0.0f}, fl::Quat{1, 0, 0, 0});
}
void SurvivalController::PlayEnemyTapSound() {
  fl::Spawn(_EnemyTapSound, fl::Vec3{0.0f}, fl::Quat{1, 0, 0, 0});
}
void SurvivalController::PlayWiresSound(const fl::SceneObject& pEnemy) {
  // Spawned at the enemy's position, unlike the other cues, which are spawned at the origin.
  fl::Spawn(_EnemyHitWiresSound, pEnemy.position(), fl::Quat{1, 0, 0, 0});
}

void SurvivalController::AddScore(int pPoints) {
  _Score = fl::SaturatingAdd(_Score, pPoints);
}

std::array<int*, Wave::kKinds> SurvivalController::PendingCounters() {
  // This order must match Wave::Counts and both enemy template lists, because StartWave and
  // SpawnEnemies pair them by index. The pointers lead into this controller's own fields.
  return {&_PrivatesToSpawn, &_SergeantsToSpawn, &_CommandersToSpawn, &_MachinegunnersToSpawn,
          &_MedicsToSpawn,   &_TanksToSpawn,     &_AirplanesToSpawn};
}

bool SurvivalController::AnyPending() {
  for (int* n : PendingCounters()) {
    if (*n > 0) return true;
  }
  return false;
}

void SurvivalController::ShowWaveNumber() {
  if (!_WaveText) return;
  const std::string word = _LocalizedWordWave ? _LocalizedWordWave->GetLocalizedWord() : "";
  _WaveText->text = word + " " + std::to_string(_ActualWave);
}

void SurvivalController::Register(fl::TypeTable& table) {
  // The five numbered operations give each slot a name that can be called without an argument; the
  // autoplayer builds that name from the slot number, so the names must keep this pattern.
  table.Type<SurvivalController>("SurvivalController")
      .Field("_PlacingObjects", &SurvivalController::_PlacingObjects)
      .Field("_PlacingObjectsGER", &SurvivalController::_PlacingObjectsGER)
      .Field("_WaveText", &SurvivalController::_WaveText)
      .Field("_ActualWave", &SurvivalController::_ActualWave)
      .Field("_Waves", &SurvivalController::_Waves)
      .Field("_SpawnPoint", &SurvivalController::_SpawnPoint)
      .Field("_EnemiesUS", &SurvivalController::_EnemiesUS)
      .Field("_EnemiesGER", &SurvivalController::_EnemiesGER)
      .Field("_NextWaveTimeout", &SurvivalController::_NextWaveTimeout)
      .Field("_WaveTextAnimation", &SurvivalController::_WaveTextAnimation)
      .Field("_BuildingDestroyedEffect", &SurvivalController::_BuildingDestroyedEffect)
      .Field("_BuildingHealEffect", &SurvivalController::_BuildingHealEffect)
      .Field("_EnemyTapSound", &SurvivalController::_EnemyTapSound)
      .Field("_UnitPlaceSound", &SurvivalController::_UnitPlaceSound)
      .Field("_UnitPlaceFailedSound", &SurvivalController::_UnitPlaceFailedSound)
      .Field("_EnemyHitWiresSound", &SurvivalController::_EnemyHitWiresSound)
      .Field("_LocalizedWordWave", &SurvivalController::_LocalizedWordWave)
      .Operation("StartWave", &SurvivalController::StartWave)
      .Operation("IncreaseWave", &SurvivalController::IncreaseWave)
      .Operation("SpawnEnemies", &SurvivalController::SpawnEnemies)
      .Operation("StartPlacingObject0", &SurvivalController::StartPlacing0)
      .Operation("StartPlacingObject1", &SurvivalController::StartPlacing1)
      .Operation("StartPlacingObject2", &SurvivalController::StartPlacing2)
      .Operation("StartPlacingObject3", &SurvivalController::StartPlacing3)
      .Operation("StartPlacingObject4", &SurvivalController::StartPlacing4)
      .Operation("PlayUnitPlaceSound", &SurvivalController::PlayUnitPlaceSound)
      .Operation("PlayUnitPlaceFailedSound", &SurvivalController::PlayUnitPlaceFailedSound)
      .Operation("PlayEnemyTapSound", &SurvivalController::PlayEnemyTapSound);
}
