/*
 * Keeps a building's hit points between zero-crossing damage and capped repair, and mirrors them
 * in its bar. Explosion triggers feed TakeDamage, taps add health, and both finish through
 * UpdateHealthBar. The fall happens once: listed allies are unregistered, the effect is spawned,
 * then the object is destroyed. FirstFrame refills health from _MaxHealth, so a _Health set alone
 * before it is lost.
 */
#include "survival/SurvivalBuilding.h"

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/gamecontrols.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/scene_physics/collider.h"
#include "platform/scene_render/health_bar_display.h"
#include "survival/SurvivalController.h"

namespace {

constexpr int kExplosionDamage = 300;
constexpr float kHealSpread = 0.3f;
const fl::Quat kUnrotated{1.0f, 0.0f, 0.0f, 0.0f};

// Null without a game controller or its survival controller; callers then skip just their effect.
SurvivalController* ActiveWaveController() {
  GameController* gc = GameController::_I.get();
  return gc ? gc->_SurvivalController.get() : nullptr;
}

}  // namespace

void SurvivalBuilding::FirstFrame() {
  _Health = _MaxHealth;
  UpdateHealthBar();
}

void SurvivalBuilding::TriggerEnter(fl::Collider& other) {
  if (other.object().HasTag("exploze")) TakeDamage(kExplosionDamage);
}

void SurvivalBuilding::Tapped() {
  if (gamecontrols::paused) return;
  if (_Health < _MaxHealth) {
    _Health += _HealthClickBonus;
    fl::Random& random = world().random();
    // Braced initialisers run left to right, so the three random draws go to x, y and z in a fixed
    // order.
    const fl::Vec3 jitter{random.Range(-kHealSpread, kHealSpread),
                          random.Range(-kHealSpread, kHealSpread),
                          random.Range(-kHealSpread, kHealSpread)};
    if (SurvivalController* sc = ActiveWaveController()) {
      fl::Spawn(sc->_BuildingHealEffect, object().position() + jitter, kUnrotated);
    }
  }
  // The bonus can overshoot: 98 of 100 plus 3 gives 101, cut back to 100.
  if (_Health > _MaxHealth) _Health = _MaxHealth;
  UpdateHealthBar();
}

void SurvivalBuilding::TakeDamage(int pDamage) {
  // A building hit again in the frame it fell is already gone: one fall, one effect.
  if (_Fallen) return;
  _Health -= pDamage;
  UpdateHealthBar();
  // Exactly zero counts as fallen: 300 health does not survive one explosion, 301 does.
  if (_Health > 0) return;
  _Fallen = true;
  GameController* gc = GameController::_I.get();
  for (const fl::Ref<allyAI>& ally : _AlliesToUnregister) {
    if (ally && gc) gc->UnRegistAlly(ally.get());
  }
  if (SurvivalController* sc = ActiveWaveController()) {
    fl::Spawn(sc->_BuildingDestroyedEffect, object().position() + fl::Vec3{0.0f, 1.0f, 0.0f},
              kUnrotated);
  }
  world().Destroy(&object());
}

void SurvivalBuilding::UpdateHealthBar() {
  if (_HealthBarCanvas) _HealthBarCanvas->SetActive(_Health < _MaxHealth);
  // The casts keep the fraction, 50 of 100 giving 0.5 rather than 0; a zero maximum would divide
  // by zero.
  if (_HealthBar && _MaxHealth != 0) {
    _HealthBar->fill = static_cast<float>(_Health) / static_cast<float>(_MaxHealth);
  }
}

// Sets both values so that FirstFrame's refill keeps them; the bar changes at the next
// UpdateHealthBar.
void SurvivalBuilding::SetHealth(int pHealth) {
  _MaxHealth = pHealth;
  _Health = pHealth;
}

void SurvivalBuilding::Register(fl::TypeTable& table) {
  table.Type<SurvivalBuilding>("SurvivalBuilding")
      .Field("_MaxHealth", &SurvivalBuilding::_MaxHealth)
      .Field("_Health", &SurvivalBuilding::_Health)
      .Field("_HealthClickBonus", &SurvivalBuilding::_HealthClickBonus)
      .Field("_HealthBar", &SurvivalBuilding::_HealthBar)
      .Field("_HealthBarCanvas", &SurvivalBuilding::_HealthBarCanvas)
      .Field("_AlliesToUnregister", &SurvivalBuilding::_AlliesToUnregister)
      .Operation("UpdateHealthBar", &SurvivalBuilding::UpdateHealthBar);
}
