#pragma once
// The survival wave controller: sends the current row of the wave table one unit per kind
// per second, ends a wave after a few clear-field ticks by firing the banner, and on the
// banner's event advances the wave, pays the bonus and adds to the score. It also starts
// placements, switches the camera drag and plays the survival sound cues.

#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"
#include "survival/Wave.h"

namespace fl {
class UiLabel;
}
class CamDragScript;
class LocalizationText;
class WaveText;

class SurvivalController : public fl::Behaviour {
 public:
  std::vector<fl::TemplateRef> _PlacingObjects;
  // The Wehrmacht player's placement templates by kind; an empty entry (or list) falls back
  // to _PlacingObjects, which serves both sides for kinds that look the same on either.
  std::vector<fl::TemplateRef> _PlacingObjectsGER;
  fl::Ref<fl::UiLabel> _WaveText;
  int _ActualWave = 1;
  std::vector<Wave> _Waves;
  fl::Ref<fl::SceneObject> _SpawnPoint;
  std::vector<fl::TemplateRef> _EnemiesUS;
  std::vector<fl::TemplateRef> _EnemiesGER;
  bool _WaveStarted = false;
  int _PrivatesToSpawn = 0;
  int _SergeantsToSpawn = 0;
  int _CommandersToSpawn = 0;
  int _MachinegunnersToSpawn = 0;
  int _MedicsToSpawn = 0;
  int _TanksToSpawn = 0;
  int _AirplanesToSpawn = 0;
  float _Timer = 0.0f;
  bool _CamActive = true;
  fl::Ref<CamDragScript> _CamDragScript;
  int _NextWaveTimeout = 4;
  int _TimeoutTimer = 0;
  fl::Ref<WaveText> _WaveTextAnimation;
  float _LoadAdTimer = 0.0f;
  fl::TemplateRef _BuildingDestroyedEffect;
  fl::TemplateRef _BuildingHealEffect;
  int _Score = 0;
  fl::TemplateRef _EnemyTapSound;
  fl::TemplateRef _UnitPlaceSound;
  fl::TemplateRef _UnitPlaceFailedSound;
  fl::TemplateRef _EnemyHitWiresSound;
  fl::Ref<LocalizationText> _LocalizedWordWave;

  void FirstFrame() override;
  void EveryFrame() override;

  void StartWave();
  void IncreaseWave();
  void SpawnEnemies();
  void StartPlacingObject(int pObjectIndex);
  void SetCamControlsActive(bool pActive);
  void PlayUnitPlaceSound();
  void PlayUnitPlaceFailedSound();
  void PlayEnemyTapSound();
  void PlayWiresSound(const fl::SceneObject& pEnemy);
  int GetWave() const { return _ActualWave; }
  // Score from kills and waves; it stops at the integer limit instead of wrapping.
  void AddScore(int pPoints);

  // The pending counters in enemy-kind order.
  std::array<int*, Wave::kKinds> PendingCounters();

  static void Register(fl::TypeTable& table);

 private:
  // The row of a wave: the table's own, or past its end the last row grown per wave.
  Wave RowOf(int pWave) const;
  void ShowWaveNumber();
  bool AnyPending();
  // Placements that the five survival buttons start, slot by slot.
  void StartPlacing0() { StartPlacingObject(0); }
  void StartPlacing1() { StartPlacingObject(1); }
  void StartPlacing2() { StartPlacingObject(2); }
  void StartPlacing3() { StartPlacingObject(3); }
  void StartPlacing4() { StartPlacingObject(4); }
};
