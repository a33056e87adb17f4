/*
 * Runs one unit on two clocks: a repeating search picks the closest ally and sets the aiming
 * state, and the frame update turns the unit and fires from that state. The search writes
 * otacejse, rotatetarget, targetEnemy and nearestEnemy; EveryFrame reads them and advances the
 * shot timers, which the search clears when nobody is in range. Damage goes through TakeDamage and
 * ends in Die, which takes the unit off the registry, pays or scores, and leaves a body or wreck
 * for a time. FirstFrame has to come first, as it registers the unit, sets full health and starts
 * the search.
 */
#include "battle/enemyAI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BodyTurn.h"
#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/gamecontrols.h"
#include "battle/unit_timings.h"
#include "battle/vykreslipenize.h"
#include "platform/components/animator_component.h"
#include "platform/components/audio_source.h"
#include "platform/components/nav_agent.h"
#include "platform/components/particle_effect_component.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/collider.h"
#include "platform/scene_render/health_bar_display.h"
#include "platform/scene_render/model_renderer.h"
#include "state/initscript.h"
#include "survival/SurvivalBuilding.h"
#include "survival/SurvivalController.h"

namespace {

// The survival wave controller, which keeps the score and the sound cues; none in a campaign.
SurvivalController* SurvivalScore() {
  GameController* gc = GameController::_I.get();
  return gc && gc->_IsSurvivalMode ? gc->_SurvivalController.get() : nullptr;
}

}  // namespace

void enemyAI::FirstFrame() {
  if (GameController* gc = GameController::_I.get()) gc->RegistEnemy(this);
  hitPart = fl::TemplateRef{"HitPart"};
  hitPuff = fl::TemplateRef{"HitPuff"};

  // The order matters: target falls back on enemyspawntarget, and the first facing or destination
  // below is taken from them.
  if (!enemyspawntarget) enemyspawntarget = world().Find("enemytarget");
  if (!target) target = enemyspawntarget;
  fl::SceneObject& self = object();
  if (tank) {
    TankMotorSound = self.Get<fl::AudioSource>();
    if (TankMotorSound) TankMotorSound->SetPlayPosition(world().random().Range(0.0f, 4.0f));
    // A direction from the unit, not a point, because FacingTarget hands it straight to
    // LookRotation.
    if (enemyspawntarget) rotatetarget = enemyspawntarget->position() - self.position();
    self.set_rotation(FacingTarget());
    StartSearch();
    if (GameController* gc = GameController::_I.get(); gc && TankBody) {
      gc->_BodyFall.AddVehicle(*TankBody);
    }
  } else {
    myanimator = self.Get<fl::AnimatorComponent>();
    nm = self.Get<fl::NavAgent>();
    // Kept before the guard turns toward anyone: LayBody needs the facing he was placed with as
    // well as the one he dies with.
    postFacing = self.rotation();
    if (!stojicienemy && nm && target) nm->SetDestination(target->position());
    StartSearch();
    deadindex = world().random().Range(1, 5);
    if (myanimator) {
      myanimator->SetInteger("deathindex", deadindex);
      if (stojicienemy) myanimator->SetBool("idle", true);
    }
  }

  SetUpStrength();
  if (hpGO) hpimage = hpGO->Get<fl::HealthBarDisplay>();
  // The bar stays hidden until TakeDamage first brings health below the maximum.
  if (hpbar) hpbar->SetActive(false);
}

// On entry zivoty holds the unit's base strength and on exit its full health, so a second call
// would stack the bonuses.
void enemyAI::SetUpStrength() {
  const int base = zivoty;
  GameController* gc = GameController::_I.get();
  if (gc && gc->_IsSurvivalMode) {
    // At wave 4 a base of 65 becomes 125. Damage does not grow in this branch.
    maxzivoty = fl::SaturatingAdd(base, fl::SaturatingMul(15, gc->GetWave()));
  } else {
    const int level = initscript::playinglevel;
    // The fraction of the difficulty is dropped: with base 65, difficulty 2.5 and level 3 the
    // total comes to 65 + 12 + 15 + 15 = 107.
    maxzivoty = base + 6 * static_cast<int>(std::trunc(initscript::playerdifficulty));
    if (level >= 3) maxzivoty += 15;
    if (level >= 15) damage += 1;
    maxzivoty += 5 * level;
    // The bonus stops growing at 8: a base damage of 4 becomes 7 at level 3, and 13 at level 15
    // with the extra point from above.
    if (_ActiveDamageBonus) damage += std::clamp(level, 0, 8);
  }
  zivoty = maxzivoty;
}

void enemyAI::EveryFrame() {
  const float dt = fl::Time::Delta();
  if (gamecontrols::paused) {
    if (!stojicienemy && !tank && nm) nm->SetSpeed(0.0f);
    if (!tank && myanimator) myanimator->set_enabled(false);
    tankpaused = true;
    // The search stops for the length of the pause. tankpaused, set for soldiers too, makes the
    // first unpaused frame start it again.
    CancelInvokes();
    return;
  }

  fl::SceneObject& self = object();
  if (tank) {
    if (otacejse) {
      // Each frame closes a fraction dt of the remaining turn; a soldier below uses eight times
      // that, so a tank swings round far more slowly.
      self.set_rotation(fl::LerpRotation(self.rotation(), FacingTarget(), dt));
      // Aiming time builds up only until the first shot. After that shotdelay keeps its value and
      // later shots wait on shottimer alone, until a search finds nobody in range and clears both.
      if (!shotdelayed) shotdelay += dt;
      shottimer += dt;
      if (targetEnemy && shotdelay >= kTankAimTime && shottimer >= bullettimer) {
        if (firepart) firepart->Play();
        fl::Spawn(vystrelzvuk, self.position(), self.rotation());
        if (nearestEnemy) {
          // A tank does not call TakeDamage on its target; it only places this template where the
          // target stands. A soldier damages the target directly.
          fl::Spawn(tankstrela, nearestEnemy->position(), nearestEnemy->rotation());
        }
        shotdelayed = true;
        shottimer = 0.0f;
      }
    }
    shottimer += dt;
    if (tankpaused) {
      tankpaused = false;
      StartSearch();
    }
    return;
  }

  if (impactanim) {
    impactanimtime += dt;
    // TakeDamage sets this timer back to zero, so the impact pose ends kImpactTime after the
    // latest hit, not the first.
    if (impactanimtime > kImpactTime) {
      impactanim = false;
      impactanimtime = 0.0f;
      if (myanimator) myanimator->SetBool("impact", false);
    }
  }
  if (otacejse) {
    self.set_rotation(fl::SlerpRotation(self.rotation(), FacingTarget(), 8.0f * dt));
    if (!shotdelayed) shotdelay += dt;
    shottimer += dt;
    if (targetEnemy && shotdelay >= kInfantryAimTime && shottimer >= bullettimer) {
      if (firepart) firepart->Play();
      fl::Spawn(vystrelzvuk, self.position(), self.rotation());
      targetEnemy->TakeDamage(damage);
      shotdelayed = true;
      shottimer = 0.0f;
    }
  }
  shottimer += dt;
  // The pause flag, not the animator, says a pause ended: not every soldier has an animator.
  if (tankpaused || (myanimator && !myanimator->enabled())) {
    tankpaused = false;
    // Walking speed returns even to a unit that had halted to fire; the search started below halts
    // it again if an ally is still in range.
    if (!stojicienemy && nm) nm->SetSpeed(rychlost);
    if (myanimator) myanimator->set_enabled(true);
    StartSearch();
  }
}

void enemyAI::FindClosestEnemy() {
  // A search may still fall due between Die and the removal of this component, and it must not set
  // the fallen unit moving again.
  if (dead) return;
  GameController* gc = GameController::_I.get();
  const fl::Vec3 own = object().position();

  // Squared distances order the same way; the root is taken only for the winner.
  float best_sq = std::numeric_limits<float>::infinity();
  // Without a controller best_sq stays infinite, which leads to the out-of-range branch below.
  allyAI* nearest = gc ? gc->ClosestAlly(own, best_sq) : nullptr;
  const float best = std::sqrt(best_sq);
  nearestEnemy = nearest ? &nearest->object() : nullptr;
  const bool walker = !tank && !stojicienemy;

  if (nearest && best <= dohlednost) {
    target = &nearest->object();
    targetEnemy = nearest;
    if (!tank && myanimator) myanimator->SetBool("shooting", true);
    rotatetarget = nearest->object().position() - own;
    otacejse = true;
    if (walker && nm) {
      // The offset itself, taken as a world point: the unit halts where it is anyway.
      nm->SetDestination(rotatetarget);
      nm->SetSpeed(kHaltSpeed);
    }
  }
  // targetEnemy may be left over from an earlier search, so the distance is tested as well;
  // clearing otacejse is what stops the turning and firing.
  if (!targetEnemy || best > dohlednost) {
    shotdelayed = false;
    otacejse = false;
    shotdelay = 0.0f;
    shottimer = 0.0f;
    target = enemyspawntarget;
    // A tank is done here, since FirstFrame fills myanimator and nm only for infantry.
    if (tank) return;
    if (myanimator) myanimator->SetBool("shooting", false);
    if (walker && nm) {
      if (enemyspawntarget) nm->SetDestination(enemyspawntarget->position());
      nm->SetSpeed(rychlost);
    }
  }
}

void enemyAI::TriggerEnter(fl::Collider& other) {
  const fl::SceneObject& o = other.object();
  if (!GameController::InSurvivalMode()) {
    // The two explosion tags do not mix: this one counts only outside survival, the one below only
    // in it.
    if (o.HasTag("exploze")) TakeDamage(500);
    return;
  }
  if (o.HasTag("SurvivalTankExploze")) TakeDamage(200);
  SurvivalBuilding* building = o.Get<SurvivalBuilding>();
  if (!building) return;
  // Running into a building hurts the unit; a tank flattens it, a soldier tears at it.
  TakeDamage(200);
  // The building takes its damage even if the collision has just killed the unit, because the
  // object outlives Die.
  if (tank) {
    building->TakeDamage(5000);
    return;
  }
  building->TakeDamage(150);
  if (SurvivalController* sc = SurvivalScore()) sc->PlayWiresSound(object());
}

void enemyAI::Tapped() {
  if (!GameController::InSurvivalMode() || gamecontrols::paused || !tank) return;
  TakeDamage(50);
  if (SurvivalController* sc = SurvivalScore()) sc->PlayEnemyTapSound();
}

void enemyAI::TakeDamage(int dmg) {
  // A unit hit again before its removal at the end of the frame is already dead: no second
  // death and no second reward.
  if (dead) return;
  zivoty -= dmg;
  // Needs the maximum set by FirstFrame. The casts keep the fraction: 57 left of 107 fills about
  // 0.53, where integer division would give 0.
  if (hpimage) hpimage->fill = static_cast<float>(zivoty) / static_cast<float>(maxzivoty);

  fl::SceneObject& self = object();
  if (!tank) {
    fl::Spawn(initscript::bloodOn == 1 ? hitPart : hitPuff, self.position() + bloodPos,
              self.rotation());
    if (fl::ModelRenderer* model = self.Get<fl::ModelRenderer>()) model->Flash(kHitFlash);
    impactanim = true;
    impactanimtime = 0.0f;
    if (myanimator) {
      myanimator->SetBool("impact", true);
      myanimator->Play("infantry_take_damage", 1);
    }
  }
  if (!zobrazhealthbar && zivoty < maxzivoty) {
    zobrazhealthbar = true;
    if (hpbar) hpbar->SetActive(true);
  }
  if (zivoty > 0) return;
  Die();
}

// A tower guard gets the deck fall whatever was drawn. Others keep their draw unless a hull is
// near, and without a controller no hull is checked.
void enemyAI::LayBody() {
  GameController* gc = GameController::_I.get();
  fl::SceneObject& self = object();
  BodyFall::Fall fall{self.rotation(), deadindex};
  if (StrazNaVezi) {
    fall = BodyFall::OnDeck(self.rotation(), postFacing);
  } else if (gc) {
    fall = gc->_BodyFall.Clear(self.position(), self.rotation(), deadindex);
  }
  BodyTurn::Start(self, fall.facing);
  deadindex = fall.deathindex;
  // Set again because the fall may have changed; Die raises the dead flag only after this, so the
  // animator already has the final index.
  if (myanimator) myanimator->SetInteger("deathindex", deadindex);
}

// The component is destroyed without delay while the object stays on as a body or wreck, so
// whatever belongs to a living unit is removed or stopped here: health bar, registration, motor
// sound, tag and movement.
void enemyAI::Die() {
  fl::World& w = world();
  fl::SceneObject& self = object();
  w.Destroy(hpbar.get());
  if (GameController* gc = GameController::_I.get()) gc->UnRegistEnemy(this);
  dead = true;
  const bool survival = GameController::InSurvivalMode();

  if (tank) {
    fl::Spawn(TankDestroySOUND, self.position(), self.rotation());
    w.Destroy(TankMotorSound.get());
    if (DestroyedTankpart) DestroyedTankpart->Play();
    if (!survival) PayReward();
    self.set_tag("Untagged");
    w.Destroy(this);
    w.Destroy(&self, kWreckLifetime);
    w.Destroy(TankBody.get(), kWreckLifetime);
    if (survival) {
      if (SurvivalController* sc = SurvivalScore()) sc->AddScore(10);
      if (_SurvivalTankAgent) {
        // This agent is stopped rather than destroyed, so both velocity and speed are zeroed to
        // hold the wreck in place.
        _SurvivalTankAgent->SetVelocity(fl::Vec3{0.0f});
        _SurvivalTankAgent->SetSpeed(0.0f);
      }
    }
    return;
  }

  if (initscript::bloodOn == 1) {
    const fl::Vec3 p = self.position();
    // Three bursts at heights 0.8, 0.4 and 0.1 come on top of the one TakeDamage spawned for the
    // same hit.
    fl::Spawn(hitPart, p + fl::Vec3{0.0f, 0.8f, 0.0f}, self.rotation());
    fl::Spawn(hitPart, p + bloodPos, self.rotation());
    fl::Spawn(hitPart, p + fl::Vec3{0.0f, 0.1f, 0.0f}, self.rotation());
  }
  if (!survival) PayReward();
  if (!stojicienemy && nm) {
    // The speeds are zeroed first because the agent remains until its destruction takes effect.
    nm->SetSpeed(0.0f);
    nm->SetAngularSpeed(0.0f);
    w.Destroy(nm.get());
  }
  w.Destroy(blobshadow.get());
  w.Destroy(teamdisc.get());
  self.set_tag("Untagged");
  LayBody();
  if (myanimator) myanimator->SetBool("dead", true);
  w.Destroy(this);
  w.Destroy(&self, kBodyLifetime);
  if (survival) {
    if (SurvivalController* sc = SurvivalScore()) sc->AddScore(1);
    // The body lies there for kBodyLifetime, but without this collider, so units in later waves do
    // not run into it.
    w.Destroy(self.Get<fl::BoxCollider>());
  }
}

void enemyAI::PayReward() {
  // The sum saturates, so a very large balance cannot wrap round to a negative one.
  vykreslipenize::penize = fl::SaturatingAdd(vykreslipenize::penize, odmena);
  vykreslipenize::_UpdateMoney = true;
}

void enemyAI::StartSearch() {
  // The first search has no delay. The method is named by a string, which has to match the
  // Operation entry in Register.
  InvokeRepeating("FindClosestEnemy", 0.0f, kSearchPeriod);
}

// rotatetarget is refreshed only by the search, so between searches the unit turns toward where
// the ally last stood.
fl::Quat enemyAI::FacingTarget() const {
  return fl::LookRotation(rotatetarget, fl::kUp);
}

// The strings are independent of the C++ names: renaming a member in code does not change the name
// it is registered under.
void enemyAI::Register(fl::TypeTable& table) {
  table.Type<enemyAI>("enemyAI")
      .Field("enemyspawntarget", &enemyAI::enemyspawntarget)
      .Field("target", &enemyAI::target)
      .Field("zivoty", &enemyAI::zivoty)
      .Field("damage", &enemyAI::damage)
      .Field("bullettimer", &enemyAI::bullettimer)
      .Field("dohlednost", &enemyAI::dohlednost)
      .Field("rychlost", &enemyAI::rychlost)
      .Field("firepart", &enemyAI::firepart)
      .Field("DestroyedTankpart", &enemyAI::DestroyedTankpart)
      .Field("otacejse", &enemyAI::otacejse)
      .Field("rotatetarget", &enemyAI::rotatetarget)
      .Field("nearestEnemy", &enemyAI::nearestEnemy)
      .Field("shotdelay", &enemyAI::shotdelay)
      .Field("blobshadow", &enemyAI::blobshadow)
      .Field("teamdisc", &enemyAI::teamdisc)
      .Field("stojicienemy", &enemyAI::stojicienemy)
      .Field("tank", &enemyAI::tank)
      .Field("TankBody", &enemyAI::TankBody)
      .Field("odmena", &enemyAI::odmena)
      .Field("hpbar", &enemyAI::hpbar)
      .Field("hpimage", &enemyAI::hpimage)
      .Field("hpGO", &enemyAI::hpGO)
      .Field("tankstrela", &enemyAI::tankstrela)
      .Field("StrazNaVezi", &enemyAI::StrazNaVezi)
      .Field("vystrelzvuk", &enemyAI::vystrelzvuk)
      .Field("TankMotorSound", &enemyAI::TankMotorSound)
      .Field("TankDestroySOUND", &enemyAI::TankDestroySOUND)
      .Field("_SurvivalTankAgent", &enemyAI::_SurvivalTankAgent)
      .Field("_ActiveDamageBonus", &enemyAI::_ActiveDamageBonus)
      .Operation("FindClosestEnemy", &enemyAI::FindClosestEnemy);
}
